// vellix/scenes/twod/exitkey.hpp - raylib's exit key lifted while a widget owns Escape
//
// A focused editing box, a dropdown whose list is open and a colour picker whose hex text is
// being typed each take Escape for themselves. raylib ends the program on its exit key as the
// key arrives, in the poll after a frame, so a widget that will read Escape lifts the exit key
// (SetExitKey(KEY_NULL)) at the end of the frame before: then Escape does only the widget's work.
// Once no widget holds it, the exit key is given back. raylib cannot report its exit key, so
// what is given back is KEY_ESCAPE, raylib's default, or the key last handed to setexitkey: an
// application that changes its exit key calls setexitkey instead of SetExitKey. A widget that is
// destroyed gives back what it held; one taken out of its scene while holding keeps the key
// lifted until it is drawn again or destroyed.
#ifndef VELLIX_SCENES_TWOD_EXITKEY_HPP
#define VELLIX_SCENES_TWOD_EXITKEY_HPP

namespace vellix::nodes::twod {

// SetExitKey, remembered: the key given back once no widget holds the exit key.
void setexitkey(int key);

// One widget's part in keeping the exit key lifted. A copy holds nothing: the copied widget
// holds for itself when it is drawn.
class exitkeyhold {
public:
    exitkeyhold() noexcept = default;
    exitkeyhold(const exitkeyhold &) noexcept {}
    exitkeyhold &operator=(const exitkeyhold &) noexcept { return *this; }
    ~exitkeyhold() { hold(false); }

    // Lifts the exit key (on) or lets it go; the key comes back when the last holder lets go.
    void hold(bool on) noexcept;
    bool held() const noexcept { return holding; }

private:
    bool holding = false;
};

} // namespace vellix::nodes::twod

#endif
