// The order of the virtual tables that applications and nodes are built against: a class
// compiled against one order and called through another would run the wrong operation.
//
// Under the Itanium C++ ABI (g++ and clang on Linux) a pointer to a virtual member function holds
// 1 + the byte offset of its slot in the virtual table; that is what is read here.
#include <vellix/program.hpp>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/scene.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

template <class member>
std::ptrdiff_t slot(member m)
{
    static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t), "an Itanium pointer to member function");
    std::ptrdiff_t raw = 0;
    std::memcpy(&raw, &m, sizeof raw);
    EXPECT_EQ(raw & 1, 1) << "not a virtual function";
    return (raw - 1) / static_cast<std::ptrdiff_t>(sizeof(void *));
}

} // namespace

TEST(vtable, programsfiveoperationscomefirstanditsdestructorafterthem)
{
    EXPECT_EQ(slot(&vellix::program::CONF), 0);
    EXPECT_EQ(slot(&vellix::program::boot), 1);
    EXPECT_EQ(slot(&vellix::program::tick), 2);
    EXPECT_EQ(slot(&vellix::program::draw), 3);
    EXPECT_EQ(slot(&vellix::program::exit), 4);
    EXPECT_TRUE(std::has_virtual_destructor_v<vellix::program>);
}

TEST(vtable, sceneisbootdrawtickexitthendestructor)
{
    EXPECT_EQ(slot(&vellix::scene::boot), 0);
    EXPECT_EQ(slot(&vellix::scene::draw), 1);
    EXPECT_EQ(slot(&vellix::scene::tick), 2);
    EXPECT_EQ(slot(&vellix::scene::exit), 3);
    EXPECT_TRUE(std::has_virtual_destructor_v<vellix::scene>);
}

TEST(vtable, nodeisboottickdrawexit)
{
    EXPECT_EQ(slot(&vellix::nodes::node::boot), 0);
    EXPECT_EQ(slot(&vellix::nodes::node::tick), 1);
    EXPECT_EQ(slot(&vellix::nodes::node::draw), 2);
    EXPECT_EQ(slot(&vellix::nodes::node::exit), 3);
}
