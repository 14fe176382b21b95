// vellix/scenes/twod/tabbar.hpp - tabbar: pages of nodes behind a row of tabs
//
// Each page is a list of nodes (a childlist, see container.hpp) under a title; the tabs run along
// the top, each as wide as its title and a padding on either side, and the page below them is
// the container's content area (children's (0, 0) is its top-left). Every page's nodes are booted
// and exited with the tab bar; only the shown page is ticked and drawn and takes part in Tab.
// A press on a tab shows its page and focuses the tab bar, which Tab also reaches; while it is
// focused, Left and Right show the previous and next page. Ctrl+Tab and Ctrl+Shift+Tab show the
// next and previous page (wrapping) while the tab bar or a node of its shown page holds the
// keyboard. Switching takes the keyboard from the nodes of the page left behind, so nothing
// hidden keeps the focus; onchange runs after each switch. current out of range shows no page;
// an empty bar shows none. Pages are added with add, which is not done during a pass over the bar.
// Disabled, the bar is dimmed and switches only when the application calls show.
//
// Theme colours: tabs in button[0] (button[1] under the pointer), the shown tab and the page in
// background, outlines in border, titles in buttontext[0].
#ifndef VELLIX_SCENES_TWOD_TABBAR_HPP
#define VELLIX_SCENES_TWOD_TABBAR_HPP

#include <raylib.h>
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellix::nodes::twod {

struct tabbar : control, container {
    struct page {
        std::string title;
        childlist children;
    };
    std::vector<std::unique_ptr<page>> pages;
    int current = 0;                // the page shown
    float fs = 20.0f;               // title font size
    float tabheight = 30.0f;
    float padding = 10.0f;          // either side of a title
    std::function<void()> onchange;

    tabbar(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fontsize)
    {
        place(tex, look, x, y, w, h);
        fs = fontsize;
    }

    page &add(std::string title);   // a new last page
    void show(int i);               // shows page i (one out of range: none)

    void boot() override { bootheld(); }
    void tick() override { tickshown(); }
    void draw() override;
    void exit() override { exitheld(); }

    childlist *shown(std::size_t k) override;
    childlist *held(std::size_t k) override { return k < pages.size() ? &pages[k]->children : nullptr; }
    Vector2 shift() const override { return Vector2{pos.x, pos.y + strip()}; }
    Rectangle view() const override;

    Rectangle tab(std::size_t i) const;   // where tab i lies

private:
    float strip() const;            // the tabs' height, finite and within the bar
};

} // namespace vellix::nodes::twod

#endif
