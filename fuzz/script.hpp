// The byte language of the nodes fuzz target: a scene of nodes built from hostile values, then a
// stream of input events and frames. The seed generator writes it with the same constants.
//
// Everything is read from the front. A reader that runs dry returns zeros and says so, and the
// target stops there, so every byte string is a valid script.
#ifndef VELLIX_FUZZ_SCRIPT_HPP
#define VELLIX_FUZZ_SCRIPT_HPP

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace vxfuzz {

// Node classes, in the order of the kind byte (taken modulo KINDS). An editing box's option
// byte: bit 0 password, 1 wrap, 2 read-only, 3 digits only, 4 a length limit. The containers
// (scroll box, tab bar pages, window box, dialog) are followed by a count of children, each a
// node of any kind built the same way, nested up to MAXDEPTH; the focus node and the nodes tied
// to a scene are built only in a scene's own list.
enum kind : std::uint8_t {
    COLORED, TEXTURED, TINTED, TEXT, TEXTFIELD, BUTTON, LABELEDBUTTON, SLIDER, TEXTINPUT,
    TEXTINPUTFIELD, ANIMATED, MUTATOR, LINEEDIT, TEXTEDIT, CHECKBOX, RADIOGROUP, TOGGLEGROUP,
    PROGRESSBAR, ICON, LABEL, PANEL, GROUPBOX, STATUSBAR, DROPDOWN, COLORPICKER, TOOLTIP,
    SPINNER, VALUEBOX, LISTVIEW, ROW, COLUMN, GRID, SCROLLBOX, TABBAR, WINDOWBOX, DIALOG, FOCUS,
    COMBOBOX, HANDLESLIDER, KINDS
};
constexpr int MAXDEPTH = 3;

// A list view's rows: a byte of LISTOPTIONS reads them as options (a few strings); otherwise a
// 32-bit count (taken modulo MAXITEMS + 1) of rows named from one string and their index.
// A million rows are legal, but building them takes about a second of an input under the
// sanitizers, so that a few such lists would reach the time limit with nothing wrong: the counts
// are capped per list and per input (MAXROWS), as the images target caps its canvases. What the
// fuzzer can find in a long list (indices, selection ranges, the scroll at its ends) shows at
// these sizes; a frame's cost at a million rows is the benchmarks' and the unit tests'.
constexpr std::uint8_t LISTOPTIONS = 0;
constexpr std::uint32_t MAXITEMS = 1u << 14;
constexpr std::size_t MAXROWS = 1u << 16;

// What a button callback or a mutator node does to the running scene (modulo ACTIONS). CHANGE
// and the CHANGESCENE operation call the program's changescene: with no scene, the current one
// again, or a new scene of up to five nodes of the pool.
enum action : std::uint8_t {
    NOTHING, FLIP, APPEND, POPBACK, ERASESELF, CLEAR, PREPEND, MOVESELF, RETEXT, SWAP, CHANGE, ACTIONS
};

// Operations of the event stream (modulo OPS). CREATE builds a node (as in the scene's list) and
// appends it to the running scene; DESTROY takes a node of the pool off every list and layout
// and destroys it. Both run between frames. WAIT moves the virtual time on by up to 12.75 s
// (tooltips, held buttons), never by a hostile amount: the clock is the process's. LOCK turns
// the lock of every widget on or off (each input starts and ends unlocked).
enum op : std::uint8_t {
    MOVE, MOVEINSIDE, PRESS, RELEASE, PRESSKEY, RELEASEKEY, TYPECHAR, TYPETEXT, PASS, DRAWONLY,
    TICKONLY, POLL, SETFLOAT, SETSTRING, REBOOT, EXITSCENE, CHANGESCENE, CREATE, DESTROY, WHEEL,
    REPEATKEY, WAIT, LOCK, OPS
};

// Float encodings: the tag byte (modulo FLOATKINDS) says how the value follows.
enum floatkind : std::uint8_t { TABLE, RAWBITS, SMALLINT, PIXEL, FLOATKINDS };

// Values that break arithmetic that trusts its input.
inline const float HOSTILE[] = {
    0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 20.0f, 99.9f, -3.9f,
    1e7f, -1e7f, 1e10f, -1e10f, 2147483520.0f, 2147483648.0f, -2147483648.0f, -2147483904.0f,
    FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
};
constexpr std::size_t NHOSTILE = sizeof HOSTILE / sizeof HOSTILE[0];

inline const int HOSTILEINT[] = {0, 1, -1, 2, 6, 20, 1000, -1000, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
constexpr std::size_t NHOSTILEINT = sizeof HOSTILEINT / sizeof HOSTILEINT[0];

// A string byte of LONGSTRING announces a long one: a 16-bit count and a pattern to repeat.
constexpr std::uint8_t LONGSTRING = 255;
constexpr std::size_t MAXLONG = 1u << 12;   // longer ones are the unit tests' to draw

class reader {
    const std::uint8_t *p;
    std::size_t n, at = 0;
    bool dry = false;

public:
    reader(const std::uint8_t *data, std::size_t size) : p(data), n(size) {}

    bool done() const { return dry || at >= n; }

    std::uint8_t byte()
    {
        if (at >= n) {
            dry = true;
            return 0;
        }
        return p[at++];
    }
    std::uint16_t u16() { std::uint16_t v = byte(); return static_cast<std::uint16_t>(v | byte() << 8); }
    std::uint32_t u32() { std::uint32_t v = u16(); return v | std::uint32_t(u16()) << 16; }
    std::int32_t i32() { std::uint32_t v = u32(); std::int32_t r; std::memcpy(&r, &v, 4); return r; }

    float flt()
    {
        switch (byte() % FLOATKINDS) {
        case TABLE: return HOSTILE[byte() % NHOSTILE];
        case RAWBITS: { std::uint32_t b = u32(); float f; std::memcpy(&f, &b, 4); return f; }
        case SMALLINT: return static_cast<float>(static_cast<std::int8_t>(byte()));
        default: return static_cast<float>(byte()) * 2.0f;   // inside a small window, mostly
        }
    }

    int integer()
    {
        std::uint8_t tag = byte();
        if (tag & 0x80) return i32();
        return HOSTILEINT[tag % NHOSTILEINT];
    }

    std::string str()
    {
        std::uint8_t len = byte();
        std::string s;
        if (len != LONGSTRING) {
            for (std::uint8_t i = 0; i < len && !done(); i++) s.push_back(static_cast<char>(byte()));
            return s;
        }
        std::size_t count = u16() % MAXLONG + 1u;
        std::uint8_t plen = static_cast<std::uint8_t>(byte() % 8 + 1);
        char pattern[8];
        for (std::uint8_t i = 0; i < plen; i++) pattern[i] = static_cast<char>(byte());
        s.reserve(count);
        for (std::size_t i = 0; i < count; i++) s.push_back(pattern[i % plen]);
        return s;
    }
};

} // namespace vxfuzz

#endif
