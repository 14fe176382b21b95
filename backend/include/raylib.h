/**********************************************************************************************
*
*   raylib.h - the offline backend's declaration of the raylib 5.5 API
*
*   This header is written for vellix from raylib's public interface. It declares the part of
*   raylib's C API that vellix and its users need, with raylib 5.5's names, signatures, type
*   layouts and constant values, so that code written against it builds unchanged against an
*   installed raylib 5.5. The implementation (backend/src) sits on SDL2 and stb.
*
*   Headless testing is an extension of this backend, declared in <vellix/harness.hpp>.
*
**********************************************************************************************/

#ifndef RAYLIB_H
#define RAYLIB_H

#include <stdarg.h>
#include <stdbool.h>

#define RAYLIB_VERSION_MAJOR 5
#define RAYLIB_VERSION_MINOR 5
#define RAYLIB_VERSION_PATCH 0
#define RAYLIB_VERSION  "5.5"

#ifndef RLAPI
    #define RLAPI
#endif

#ifndef PI
    #define PI 3.14159265358979323846f
#endif
#ifndef DEG2RAD
    #define DEG2RAD (PI/180.0f)     // degrees to radians
#endif
#ifndef RAD2DEG
    #define RAD2DEG (180.0f/PI)     // radians to degrees
#endif

// The allocator that raylib's samples use for memory they free themselves; a program may define
// its own before including this header. (Memory that the backend hands out is C's malloc's.)
#ifndef RL_MALLOC
    #define RL_MALLOC(sz)       malloc(sz)
#endif
#ifndef RL_CALLOC
    #define RL_CALLOC(n, sz)    calloc(n, sz)
#endif
#ifndef RL_REALLOC
    #define RL_REALLOC(ptr, sz) realloc(ptr, sz)
#endif
#ifndef RL_FREE
    #define RL_FREE(ptr)        free(ptr)
#endif

// Compound literals: C99 needs the (type) prefix, C++ takes a braced initializer
#if defined(__cplusplus)
    #define CLITERAL(type)      type
#else
    #define CLITERAL(type)      (type)
#endif

//----------------------------------------------------------------------------------
// Colours: raylib's standard palette
//----------------------------------------------------------------------------------
#define LIGHTGRAY  CLITERAL(Color){ 200, 200, 200, 255 }   // Light Gray
#define GRAY       CLITERAL(Color){ 130, 130, 130, 255 }   // Gray
#define DARKGRAY   CLITERAL(Color){ 80, 80, 80, 255 }      // Dark Gray
#define YELLOW     CLITERAL(Color){ 253, 249, 0, 255 }     // Yellow
#define GOLD       CLITERAL(Color){ 255, 203, 0, 255 }     // Gold
#define ORANGE     CLITERAL(Color){ 255, 161, 0, 255 }     // Orange
#define PINK       CLITERAL(Color){ 255, 109, 194, 255 }   // Pink
#define RED        CLITERAL(Color){ 230, 41, 55, 255 }     // Red
#define MAROON     CLITERAL(Color){ 190, 33, 55, 255 }     // Maroon
#define GREEN      CLITERAL(Color){ 0, 228, 48, 255 }      // Green
#define LIME       CLITERAL(Color){ 0, 158, 47, 255 }      // Lime
#define DARKGREEN  CLITERAL(Color){ 0, 117, 44, 255 }      // Dark Green
#define SKYBLUE    CLITERAL(Color){ 102, 191, 255, 255 }   // Sky Blue
#define BLUE       CLITERAL(Color){ 0, 121, 241, 255 }     // Blue
#define DARKBLUE   CLITERAL(Color){ 0, 82, 172, 255 }      // Dark Blue
#define PURPLE     CLITERAL(Color){ 200, 122, 255, 255 }   // Purple
#define VIOLET     CLITERAL(Color){ 135, 60, 190, 255 }    // Violet
#define DARKPURPLE CLITERAL(Color){ 112, 31, 126, 255 }    // Dark Purple
#define BEIGE      CLITERAL(Color){ 211, 176, 131, 255 }   // Beige
#define BROWN      CLITERAL(Color){ 127, 106, 79, 255 }    // Brown
#define DARKBROWN  CLITERAL(Color){ 76, 63, 47, 255 }      // Dark Brown
#define WHITE      CLITERAL(Color){ 255, 255, 255, 255 }   // White
#define BLACK      CLITERAL(Color){ 0, 0, 0, 255 }         // Black
#define BLANK      CLITERAL(Color){ 0, 0, 0, 0 }           // Blank (Transparent)
#define MAGENTA    CLITERAL(Color){ 255, 0, 255, 255 }     // Magenta
#define RAYWHITE   CLITERAL(Color){ 245, 245, 245, 255 }   // raylib's own white

//----------------------------------------------------------------------------------
// Types
//----------------------------------------------------------------------------------
// Each of the basic types below comes with raylib's guard macro (RL_VECTOR2_TYPE and the others),
// which headers of raylib's ecosystem (its math, GL-layer and GUI headers) test before declaring
// the same type. Unlike raylib's, this header tests them too, so either may come first.

// Boolean type for C before C23
#if !defined(__cplusplus) && !defined(bool) && !defined(RL_BOOL_TYPE)
    typedef enum bool { false = 0, true = !false } bool;
    #define RL_BOOL_TYPE
#endif

// Vector2: two-component vector
#if !defined(RL_VECTOR2_TYPE)
typedef struct Vector2 {
    float x;
    float y;
} Vector2;
#define RL_VECTOR2_TYPE
#endif

// Vector3: three-component vector
#if !defined(RL_VECTOR3_TYPE)
typedef struct Vector3 {
    float x;
    float y;
    float z;
} Vector3;
#define RL_VECTOR3_TYPE
#endif

// Vector4: four-component vector (also a quaternion)
#if !defined(RL_VECTOR4_TYPE)
typedef struct Vector4 {
    float x;
    float y;
    float z;
    float w;
} Vector4;
#define RL_VECTOR4_TYPE
#endif

// Quaternion: a Vector4 holding a rotation
#if !defined(RL_QUATERNION_TYPE)
typedef Vector4 Quaternion;
#define RL_QUATERNION_TYPE
#endif

// Matrix: 4x4 matrix of floats, column-major (m0..m3 is the first column), as OpenGL takes it
#if !defined(RL_MATRIX_TYPE)
typedef struct Matrix {
    float m0;
    float m4;
    float m8;
    float m12;
    float m1;
    float m5;
    float m9;
    float m13;
    float m2;
    float m6;
    float m10;
    float m14;
    float m3;
    float m7;
    float m11;
    float m15;
} Matrix;
#define RL_MATRIX_TYPE
#endif

// Color: colour of four 8-bit channels: red, green, blue, alpha
#if !defined(RL_COLOR_TYPE)
typedef struct Color {
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;
} Color;
#define RL_COLOR_TYPE
#endif

// Rectangle: axis-aligned rectangle: top-left corner and extent
#if !defined(RL_RECTANGLE_TYPE)
typedef struct Rectangle {
    float x;
    float y;
    float width;
    float height;
} Rectangle;
#define RL_RECTANGLE_TYPE
#endif

// Image: pixels in main memory, in the layout that format names
typedef struct Image {
    void *data;
    int width;
    int height;
    int mipmaps;
    int format;
} Image;

// Texture: image held by the renderer
typedef struct Texture {
    unsigned int id;
    int width;
    int height;
    int mipmaps;
    int format;
} Texture;

// Texture2D: the same as Texture
typedef Texture Texture2D;

// TextureCubemap: the same as Texture
typedef Texture TextureCubemap;

// RenderTexture: texture that can be drawn into (BeginTextureMode)
typedef struct RenderTexture {
    unsigned int id;
    Texture texture;
    Texture depth;
} RenderTexture;

// RenderTexture2D: the same as RenderTexture
typedef RenderTexture RenderTexture2D;

// NPatchInfo: how DrawTextureNPatch cuts a texture into stretchable parts
typedef struct NPatchInfo {
    Rectangle source;
    int left;
    int top;
    int right;
    int bottom;
    int layout;
} NPatchInfo;

// GlyphInfo: one glyph of a font: its code point, placement and image
typedef struct GlyphInfo {
    int value;
    int offsetX;
    int offsetY;
    int advanceX;
    Image image;
} GlyphInfo;

// Font: a font: glyph tables and the atlas texture they are cut from
typedef struct Font {
    int baseSize;
    int glyphCount;
    int glyphPadding;
    Texture2D texture;
    Rectangle *recs;
    GlyphInfo *glyphs;
} Font;

// Camera2D: 2-D camera: offset and target in pixels, rotation in degrees, zoom
typedef struct Camera2D {
    Vector2 offset;
    Vector2 target;
    float rotation;
    float zoom;
} Camera2D;

// FilePathList: list of file paths, as LoadDirectoryFiles and LoadDroppedFiles give it
typedef struct FilePathList {
    unsigned int capacity;
    unsigned int count;
    char **paths;
} FilePathList;

// AutomationEvent: one recorded input event
typedef struct AutomationEvent {
    unsigned int frame;
    unsigned int type;
    int params[4];
} AutomationEvent;

// AutomationEventList: recorded input events, for replay
typedef struct AutomationEventList {
    unsigned int capacity;
    unsigned int count;
    AutomationEvent *events;
} AutomationEventList;

//----------------------------------------------------------------------------------
// Enumerations (values as raylib 5.5 defines them)
//----------------------------------------------------------------------------------

// Window configuration flags, for SetConfigFlags, SetWindowState and IsWindowState
typedef enum {
    FLAG_VSYNC_HINT               = 64,
    FLAG_FULLSCREEN_MODE          = 2,
    FLAG_WINDOW_RESIZABLE         = 4,
    FLAG_WINDOW_UNDECORATED       = 8,
    FLAG_WINDOW_HIDDEN            = 128,
    FLAG_WINDOW_MINIMIZED         = 512,
    FLAG_WINDOW_MAXIMIZED         = 1024,
    FLAG_WINDOW_UNFOCUSED         = 2048,
    FLAG_WINDOW_TOPMOST           = 4096,
    FLAG_WINDOW_ALWAYS_RUN        = 256,
    FLAG_WINDOW_TRANSPARENT       = 16,
    FLAG_WINDOW_HIGHDPI           = 8192,
    FLAG_WINDOW_MOUSE_PASSTHROUGH = 16384,
    FLAG_BORDERLESS_WINDOWED_MODE = 32768,
    FLAG_MSAA_4X_HINT             = 32,
    FLAG_INTERLACED_HINT          = 65536
} ConfigFlags;

// Trace log levels: a message is shown when its level is at least the one set
typedef enum {
    LOG_ALL     = 0,
    LOG_TRACE   = 1,
    LOG_DEBUG   = 2,
    LOG_INFO    = 3,
    LOG_WARNING = 4,
    LOG_ERROR   = 5,
    LOG_FATAL   = 6,
    LOG_NONE    = 7
} TraceLogLevel;

// Keyboard keys by their US-layout position (KEY_A is the key labelled A there)
typedef enum {
    KEY_NULL          = 0,
    KEY_APOSTROPHE    = 39,
    KEY_COMMA         = 44,
    KEY_MINUS         = 45,
    KEY_PERIOD        = 46,
    KEY_SLASH         = 47,
    KEY_ZERO          = 48,
    KEY_ONE           = 49,
    KEY_TWO           = 50,
    KEY_THREE         = 51,
    KEY_FOUR          = 52,
    KEY_FIVE          = 53,
    KEY_SIX           = 54,
    KEY_SEVEN         = 55,
    KEY_EIGHT         = 56,
    KEY_NINE          = 57,
    KEY_SEMICOLON     = 59,
    KEY_EQUAL         = 61,
    KEY_A             = 65,
    KEY_B             = 66,
    KEY_C             = 67,
    KEY_D             = 68,
    KEY_E             = 69,
    KEY_F             = 70,
    KEY_G             = 71,
    KEY_H             = 72,
    KEY_I             = 73,
    KEY_J             = 74,
    KEY_K             = 75,
    KEY_L             = 76,
    KEY_M             = 77,
    KEY_N             = 78,
    KEY_O             = 79,
    KEY_P             = 80,
    KEY_Q             = 81,
    KEY_R             = 82,
    KEY_S             = 83,
    KEY_T             = 84,
    KEY_U             = 85,
    KEY_V             = 86,
    KEY_W             = 87,
    KEY_X             = 88,
    KEY_Y             = 89,
    KEY_Z             = 90,
    KEY_LEFT_BRACKET  = 91,
    KEY_BACKSLASH     = 92,
    KEY_RIGHT_BRACKET = 93,
    KEY_GRAVE         = 96,
    KEY_SPACE         = 32,
    KEY_ESCAPE        = 256,
    KEY_ENTER         = 257,
    KEY_TAB           = 258,
    KEY_BACKSPACE     = 259,
    KEY_INSERT        = 260,
    KEY_DELETE        = 261,
    KEY_RIGHT         = 262,
    KEY_LEFT          = 263,
    KEY_DOWN          = 264,
    KEY_UP            = 265,
    KEY_PAGE_UP       = 266,
    KEY_PAGE_DOWN     = 267,
    KEY_HOME          = 268,
    KEY_END           = 269,
    KEY_CAPS_LOCK     = 280,
    KEY_SCROLL_LOCK   = 281,
    KEY_NUM_LOCK      = 282,
    KEY_PRINT_SCREEN  = 283,
    KEY_PAUSE         = 284,
    KEY_F1            = 290,
    KEY_F2            = 291,
    KEY_F3            = 292,
    KEY_F4            = 293,
    KEY_F5            = 294,
    KEY_F6            = 295,
    KEY_F7            = 296,
    KEY_F8            = 297,
    KEY_F9            = 298,
    KEY_F10           = 299,
    KEY_F11           = 300,
    KEY_F12           = 301,
    KEY_LEFT_SHIFT    = 340,
    KEY_LEFT_CONTROL  = 341,
    KEY_LEFT_ALT      = 342,
    KEY_LEFT_SUPER    = 343,
    KEY_RIGHT_SHIFT   = 344,
    KEY_RIGHT_CONTROL = 345,
    KEY_RIGHT_ALT     = 346,
    KEY_RIGHT_SUPER   = 347,
    KEY_KB_MENU       = 348,
    KEY_KP_0          = 320,
    KEY_KP_1          = 321,
    KEY_KP_2          = 322,
    KEY_KP_3          = 323,
    KEY_KP_4          = 324,
    KEY_KP_5          = 325,
    KEY_KP_6          = 326,
    KEY_KP_7          = 327,
    KEY_KP_8          = 328,
    KEY_KP_9          = 329,
    KEY_KP_DECIMAL    = 330,
    KEY_KP_DIVIDE     = 331,
    KEY_KP_MULTIPLY   = 332,
    KEY_KP_SUBTRACT   = 333,
    KEY_KP_ADD        = 334,
    KEY_KP_ENTER      = 335,
    KEY_KP_EQUAL      = 336,
    KEY_BACK          = 4,
    KEY_MENU          = 5,
    KEY_VOLUME_UP     = 24,
    KEY_VOLUME_DOWN   = 25
} KeyboardKey;

// Mouse buttons
typedef enum {
    MOUSE_BUTTON_LEFT    = 0,
    MOUSE_BUTTON_RIGHT   = 1,
    MOUSE_BUTTON_MIDDLE  = 2,
    MOUSE_BUTTON_SIDE    = 3,
    MOUSE_BUTTON_EXTRA   = 4,
    MOUSE_BUTTON_FORWARD = 5,
    MOUSE_BUTTON_BACK    = 6
} MouseButton;

// Mouse cursor shapes
typedef enum {
    MOUSE_CURSOR_DEFAULT       = 0,
    MOUSE_CURSOR_ARROW         = 1,
    MOUSE_CURSOR_IBEAM         = 2,
    MOUSE_CURSOR_CROSSHAIR     = 3,
    MOUSE_CURSOR_POINTING_HAND = 4,
    MOUSE_CURSOR_RESIZE_EW     = 5,
    MOUSE_CURSOR_RESIZE_NS     = 6,
    MOUSE_CURSOR_RESIZE_NWSE   = 7,
    MOUSE_CURSOR_RESIZE_NESW   = 8,
    MOUSE_CURSOR_RESIZE_ALL    = 9,
    MOUSE_CURSOR_NOT_ALLOWED   = 10
} MouseCursor;

// Gamepad buttons
typedef enum {
    GAMEPAD_BUTTON_UNKNOWN          = 0,
    GAMEPAD_BUTTON_LEFT_FACE_UP     = 1,
    GAMEPAD_BUTTON_LEFT_FACE_RIGHT  = 2,
    GAMEPAD_BUTTON_LEFT_FACE_DOWN   = 3,
    GAMEPAD_BUTTON_LEFT_FACE_LEFT   = 4,
    GAMEPAD_BUTTON_RIGHT_FACE_UP    = 5,
    GAMEPAD_BUTTON_RIGHT_FACE_RIGHT = 6,
    GAMEPAD_BUTTON_RIGHT_FACE_DOWN  = 7,
    GAMEPAD_BUTTON_RIGHT_FACE_LEFT  = 8,
    GAMEPAD_BUTTON_LEFT_TRIGGER_1   = 9,
    GAMEPAD_BUTTON_LEFT_TRIGGER_2   = 10,
    GAMEPAD_BUTTON_RIGHT_TRIGGER_1  = 11,
    GAMEPAD_BUTTON_RIGHT_TRIGGER_2  = 12,
    GAMEPAD_BUTTON_MIDDLE_LEFT      = 13,
    GAMEPAD_BUTTON_MIDDLE           = 14,
    GAMEPAD_BUTTON_MIDDLE_RIGHT     = 15,
    GAMEPAD_BUTTON_LEFT_THUMB       = 16,
    GAMEPAD_BUTTON_RIGHT_THUMB      = 17
} GamepadButton;

// Gamepad axes
typedef enum {
    GAMEPAD_AXIS_LEFT_X        = 0,
    GAMEPAD_AXIS_LEFT_Y        = 1,
    GAMEPAD_AXIS_RIGHT_X       = 2,
    GAMEPAD_AXIS_RIGHT_Y       = 3,
    GAMEPAD_AXIS_LEFT_TRIGGER  = 4,
    GAMEPAD_AXIS_RIGHT_TRIGGER = 5
} GamepadAxis;

// Material map indices (3-D; declared for completeness)
typedef enum {
    MATERIAL_MAP_ALBEDO     = 0,
    MATERIAL_MAP_METALNESS  = 1,
    MATERIAL_MAP_NORMAL     = 2,
    MATERIAL_MAP_ROUGHNESS  = 3,
    MATERIAL_MAP_OCCLUSION  = 4,
    MATERIAL_MAP_EMISSION   = 5,
    MATERIAL_MAP_HEIGHT     = 6,
    MATERIAL_MAP_CUBEMAP    = 7,
    MATERIAL_MAP_IRRADIANCE = 8,
    MATERIAL_MAP_PREFILTER  = 9,
    MATERIAL_MAP_BRDF       = 10
} MaterialMapIndex;

// Shader location indices (declared for completeness)
typedef enum {
    SHADER_LOC_VERTEX_POSITION    = 0,
    SHADER_LOC_VERTEX_TEXCOORD01  = 1,
    SHADER_LOC_VERTEX_TEXCOORD02  = 2,
    SHADER_LOC_VERTEX_NORMAL      = 3,
    SHADER_LOC_VERTEX_TANGENT     = 4,
    SHADER_LOC_VERTEX_COLOR       = 5,
    SHADER_LOC_MATRIX_MVP         = 6,
    SHADER_LOC_MATRIX_VIEW        = 7,
    SHADER_LOC_MATRIX_PROJECTION  = 8,
    SHADER_LOC_MATRIX_MODEL       = 9,
    SHADER_LOC_MATRIX_NORMAL      = 10,
    SHADER_LOC_VECTOR_VIEW        = 11,
    SHADER_LOC_COLOR_DIFFUSE      = 12,
    SHADER_LOC_COLOR_SPECULAR     = 13,
    SHADER_LOC_COLOR_AMBIENT      = 14,
    SHADER_LOC_MAP_ALBEDO         = 15,
    SHADER_LOC_MAP_METALNESS      = 16,
    SHADER_LOC_MAP_NORMAL         = 17,
    SHADER_LOC_MAP_ROUGHNESS      = 18,
    SHADER_LOC_MAP_OCCLUSION      = 19,
    SHADER_LOC_MAP_EMISSION       = 20,
    SHADER_LOC_MAP_HEIGHT         = 21,
    SHADER_LOC_MAP_CUBEMAP        = 22,
    SHADER_LOC_MAP_IRRADIANCE     = 23,
    SHADER_LOC_MAP_PREFILTER      = 24,
    SHADER_LOC_MAP_BRDF           = 25,
    SHADER_LOC_VERTEX_BONEIDS     = 26,
    SHADER_LOC_VERTEX_BONEWEIGHTS = 27,
    SHADER_LOC_BONE_MATRICES      = 28
} ShaderLocationIndex;

// Shader uniform data types (declared for completeness)
typedef enum {
    SHADER_UNIFORM_FLOAT     = 0,
    SHADER_UNIFORM_VEC2      = 1,
    SHADER_UNIFORM_VEC3      = 2,
    SHADER_UNIFORM_VEC4      = 3,
    SHADER_UNIFORM_INT       = 4,
    SHADER_UNIFORM_IVEC2     = 5,
    SHADER_UNIFORM_IVEC3     = 6,
    SHADER_UNIFORM_IVEC4     = 7,
    SHADER_UNIFORM_SAMPLER2D = 8
} ShaderUniformDataType;

// Shader attribute data types (declared for completeness)
typedef enum {
    SHADER_ATTRIB_FLOAT = 0,
    SHADER_ATTRIB_VEC2  = 1,
    SHADER_ATTRIB_VEC3  = 2,
    SHADER_ATTRIB_VEC4  = 3
} ShaderAttributeDataType;

// Pixel formats of images and textures
typedef enum {
    PIXELFORMAT_UNCOMPRESSED_GRAYSCALE    = 1,
    PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA   = 2,
    PIXELFORMAT_UNCOMPRESSED_R5G6B5       = 3,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8       = 4,
    PIXELFORMAT_UNCOMPRESSED_R5G5B5A1     = 5,
    PIXELFORMAT_UNCOMPRESSED_R4G4B4A4     = 6,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8A8     = 7,
    PIXELFORMAT_UNCOMPRESSED_R32          = 8,
    PIXELFORMAT_UNCOMPRESSED_R32G32B32    = 9,
    PIXELFORMAT_UNCOMPRESSED_R32G32B32A32 = 10,
    PIXELFORMAT_UNCOMPRESSED_R16          = 11,
    PIXELFORMAT_UNCOMPRESSED_R16G16B16    = 12,
    PIXELFORMAT_UNCOMPRESSED_R16G16B16A16 = 13,
    PIXELFORMAT_COMPRESSED_DXT1_RGB       = 14,
    PIXELFORMAT_COMPRESSED_DXT1_RGBA      = 15,
    PIXELFORMAT_COMPRESSED_DXT3_RGBA      = 16,
    PIXELFORMAT_COMPRESSED_DXT5_RGBA      = 17,
    PIXELFORMAT_COMPRESSED_ETC1_RGB       = 18,
    PIXELFORMAT_COMPRESSED_ETC2_RGB       = 19,
    PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA  = 20,
    PIXELFORMAT_COMPRESSED_PVRT_RGB       = 21,
    PIXELFORMAT_COMPRESSED_PVRT_RGBA      = 22,
    PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA  = 23,
    PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA  = 24
} PixelFormat;

// Texture filters
typedef enum {
    TEXTURE_FILTER_POINT           = 0,
    TEXTURE_FILTER_BILINEAR        = 1,
    TEXTURE_FILTER_TRILINEAR       = 2,
    TEXTURE_FILTER_ANISOTROPIC_4X  = 3,
    TEXTURE_FILTER_ANISOTROPIC_8X  = 4,
    TEXTURE_FILTER_ANISOTROPIC_16X = 5
} TextureFilter;

// Texture wrap modes
typedef enum {
    TEXTURE_WRAP_REPEAT        = 0,
    TEXTURE_WRAP_CLAMP         = 1,
    TEXTURE_WRAP_MIRROR_REPEAT = 2,
    TEXTURE_WRAP_MIRROR_CLAMP  = 3
} TextureWrap;

// Cubemap layouts (declared for completeness)
typedef enum {
    CUBEMAP_LAYOUT_AUTO_DETECT         = 0,
    CUBEMAP_LAYOUT_LINE_VERTICAL       = 1,
    CUBEMAP_LAYOUT_LINE_HORIZONTAL     = 2,
    CUBEMAP_LAYOUT_CROSS_THREE_BY_FOUR = 3,
    CUBEMAP_LAYOUT_CROSS_FOUR_BY_THREE = 4
} CubemapLayout;

// Font types
typedef enum {
    FONT_DEFAULT = 0,
    FONT_BITMAP  = 1,
    FONT_SDF     = 2
} FontType;

// Blend modes
typedef enum {
    BLEND_ALPHA             = 0,
    BLEND_ADDITIVE          = 1,
    BLEND_MULTIPLIED        = 2,
    BLEND_ADD_COLORS        = 3,
    BLEND_SUBTRACT_COLORS   = 4,
    BLEND_ALPHA_PREMULTIPLY = 5,
    BLEND_CUSTOM            = 6,
    BLEND_CUSTOM_SEPARATE   = 7
} BlendMode;

// Gestures, as bit flags
typedef enum {
    GESTURE_NONE        = 0,
    GESTURE_TAP         = 1,
    GESTURE_DOUBLETAP   = 2,
    GESTURE_HOLD        = 4,
    GESTURE_DRAG        = 8,
    GESTURE_SWIPE_RIGHT = 16,
    GESTURE_SWIPE_LEFT  = 32,
    GESTURE_SWIPE_UP    = 64,
    GESTURE_SWIPE_DOWN  = 128,
    GESTURE_PINCH_IN    = 256,
    GESTURE_PINCH_OUT   = 512
} Gesture;

// Camera modes (3-D; declared for completeness)
typedef enum {
    CAMERA_CUSTOM       = 0,
    CAMERA_FREE         = 1,
    CAMERA_ORBITAL      = 2,
    CAMERA_FIRST_PERSON = 3,
    CAMERA_THIRD_PERSON = 4
} CameraMode;

// Camera projections (3-D; declared for completeness)
typedef enum {
    CAMERA_PERSPECTIVE  = 0,
    CAMERA_ORTHOGRAPHIC = 1
} CameraProjection;

// N-patch layouts
typedef enum {
    NPATCH_NINE_PATCH             = 0,
    NPATCH_THREE_PATCH_VERTICAL   = 1,
    NPATCH_THREE_PATCH_HORIZONTAL = 2
} NPatchLayout;

// Former names kept by raylib 5.5
#define MOUSE_LEFT_BUTTON   MOUSE_BUTTON_LEFT
#define MOUSE_RIGHT_BUTTON  MOUSE_BUTTON_RIGHT
#define MOUSE_MIDDLE_BUTTON MOUSE_BUTTON_MIDDLE
#define MATERIAL_MAP_DIFFUSE  MATERIAL_MAP_ALBEDO
#define MATERIAL_MAP_SPECULAR MATERIAL_MAP_METALNESS
#define SHADER_LOC_MAP_DIFFUSE  SHADER_LOC_MAP_ALBEDO
#define SHADER_LOC_MAP_SPECULAR SHADER_LOC_MAP_METALNESS

// Callbacks that replace the logger and the file loaders and savers
typedef void (*TraceLogCallback)(int logLevel, const char *text, va_list args);
typedef unsigned char *(*LoadFileDataCallback)(const char *fileName, int *dataSize);
typedef bool (*SaveFileDataCallback)(const char *fileName, void *data, int dataSize);
typedef char *(*LoadFileTextCallback)(const char *fileName);
typedef bool (*SaveFileTextCallback)(const char *fileName, char *text);

#if defined(__cplusplus)
extern "C" {
#endif

//------------------------------------------------------------------------------------
// Window-related functions
//------------------------------------------------------------------------------------
// Headless, the window is a frame in memory: its state flags and position are kept as set, one
// monitor of the frame's size is reported, and what needs a display does nothing but warn, as
// raylib on a platform without it.
RLAPI void InitWindow(int width, int height, const char *title);  // opens the window and its drawing context
RLAPI void CloseWindow(void);                                     // closes the window, its textures and fonts
RLAPI bool WindowShouldClose(void);                               // exit key or close request in the last poll (true without a window)
RLAPI bool IsWindowReady(void);                                   // InitWindow succeeded
RLAPI bool IsWindowFullscreen(void);                              // full-screen mode is on
RLAPI bool IsWindowHidden(void);                                  // the window is hidden
RLAPI bool IsWindowMinimized(void);                               // the window is iconified
RLAPI bool IsWindowMaximized(void);                               // the window is maximised
RLAPI bool IsWindowFocused(void);                                 // the window has the keyboard focus
RLAPI bool IsWindowResized(void);                                 // the window changed size in the last poll
RLAPI bool IsWindowState(unsigned int flag);                      // any of these FLAG_* bits is set
RLAPI void SetWindowState(unsigned int flags);                    // turns these FLAG_* states on
RLAPI void ClearWindowState(unsigned int flags);                  // turns these FLAG_* states off
RLAPI void ToggleFullscreen(void);                                // full-screen mode at the window's size, on or off
RLAPI void ToggleBorderlessWindowed(void);                        // borderless window covering the monitor, on or off
RLAPI void MaximizeWindow(void);                                  // maximises a resizable window
RLAPI void MinimizeWindow(void);                                  // iconifies the window
RLAPI void RestoreWindow(void);                                   // a resizable window leaves maximised or iconified
RLAPI void SetWindowIcon(Image image);                            // the window's icon (R8G8B8A8)
RLAPI void SetWindowIcons(Image *images, int count);              // icons in several sizes (R8G8B8A8); the window system picks
RLAPI void SetWindowTitle(const char *title);                     // the window's title
RLAPI void SetWindowPosition(int x, int y);                       // the window's place on the desktop
RLAPI void SetWindowMonitor(int monitor);                         // moves the window to that monitor
RLAPI void SetWindowMinSize(int width, int height);               // smallest size a resizable window may take
RLAPI void SetWindowMaxSize(int width, int height);               // largest size a resizable window may take
RLAPI void SetWindowSize(int width, int height);                  // the window's size in screen units
RLAPI void SetWindowOpacity(float opacity);                       // the window's opacity, 0 to 1
RLAPI void SetWindowFocused(void);                                // brings the window to the front with the focus
RLAPI void *GetWindowHandle(void);                                // the native window (here SDL's SDL_Window); NULL headless
RLAPI int GetScreenWidth(void);                                   // the window's width in screen units
RLAPI int GetScreenHeight(void);                                  // the window's height in screen units
RLAPI int GetRenderWidth(void);                                   // the drawing surface's width in pixels
RLAPI int GetRenderHeight(void);                                  // the drawing surface's height in pixels
RLAPI int GetMonitorCount(void);                                  // number of monitors
RLAPI int GetCurrentMonitor(void);                                // the monitor that holds the window
RLAPI Vector2 GetMonitorPosition(int monitor);                    // the monitor's top-left corner on the desktop
RLAPI int GetMonitorWidth(int monitor);                           // the monitor's current video mode width
RLAPI int GetMonitorHeight(int monitor);                          // the monitor's current video mode height
RLAPI int GetMonitorPhysicalWidth(int monitor);                   // the monitor's width in millimetres
RLAPI int GetMonitorPhysicalHeight(int monitor);                  // the monitor's height in millimetres
RLAPI int GetMonitorRefreshRate(int monitor);                     // the monitor's refresh rate in hertz
RLAPI Vector2 GetWindowPosition(void);                            // the window's place on the desktop
RLAPI Vector2 GetWindowScaleDPI(void);                            // render pixels per screen unit
RLAPI const char *GetMonitorName(int monitor);                    // the monitor's name, UTF-8
RLAPI void SetClipboardText(const char *text);                    // puts text on the clipboard
RLAPI const char *GetClipboardText(void);                         // the clipboard's text; NULL when it holds none
RLAPI Image GetClipboardImage(void);                              // the clipboard's image (none on Linux: an empty image)
RLAPI void EnableEventWaiting(void);                              // each poll waits for an event (never headless)
RLAPI void DisableEventWaiting(void);                             // each poll returns at once (the default)

//------------------------------------------------------------------------------------
// Cursor-related functions
//------------------------------------------------------------------------------------
RLAPI void ShowCursor(void);                                      // shows the pointer
RLAPI void HideCursor(void);                                      // hides the pointer over the window
RLAPI bool IsCursorHidden(void);                                  // HideCursor or DisableCursor is in force
RLAPI void EnableCursor(void);                                    // frees and shows the pointer, placed in the middle
RLAPI void DisableCursor(void);                                   // hides and captures the pointer for unbounded motion
RLAPI bool IsCursorOnScreen(void);                                // the pointer is over the window

//------------------------------------------------------------------------------------
// Drawing-related functions
//------------------------------------------------------------------------------------
RLAPI void ClearBackground(Color color);
RLAPI void BeginDrawing(void);
RLAPI void EndDrawing(void);
RLAPI void BeginMode2D(Camera2D camera);                          // Draw through a 2-D camera until EndMode2D
RLAPI void EndMode2D(void);                                       // Back to screen coordinates
RLAPI void BeginTextureMode(RenderTexture2D target);              // Draw into a render texture until EndTextureMode
RLAPI void EndTextureMode(void);                                  // Draw to the screen again
RLAPI void BeginBlendMode(int mode);                              // Blend what follows by a BlendMode (the software renderer stands in its nearest mode for the composed ones)
RLAPI void EndBlendMode(void);                                    // Back to alpha blending
RLAPI void BeginScissorMode(int x, int y, int width, int height); // Draw only inside this rectangle of the target, in its pixels
RLAPI void EndScissorMode(void);                                  // Draw everywhere again

//------------------------------------------------------------------------------------
// Screen-space-related functions
//------------------------------------------------------------------------------------
RLAPI Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera); // Where a point of the camera's world appears on the screen
RLAPI Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera); // The point of the camera's world seen at a screen position
RLAPI Matrix GetCameraMatrix2D(Camera2D camera);                     // The camera's transform from world to screen

//------------------------------------------------------------------------------------
// Timing-related functions
//------------------------------------------------------------------------------------
RLAPI void SetTargetFPS(int fps);
RLAPI float GetFrameTime(void);
RLAPI double GetTime(void);
RLAPI int GetFPS(void);

//------------------------------------------------------------------------------------
// Custom frame control functions
//------------------------------------------------------------------------------------
RLAPI void SwapScreenBuffer(void);
RLAPI void PollInputEvents(void);
RLAPI void WaitTime(double seconds);

//------------------------------------------------------------------------------------
// Random values generation functions
//------------------------------------------------------------------------------------
RLAPI void SetRandomSeed(unsigned int seed);                      // seeds the generator (InitWindow seeds it from the clock; headless with 0)
RLAPI int GetRandomValue(int min, int max);                       // a value from min to max, both included
RLAPI int *LoadRandomSequence(unsigned int count, int min, int max); // count distinct values from min to max; NULL if too few
RLAPI void UnloadRandomSequence(int *sequence);                   // frees a sequence

//------------------------------------------------------------------------------------
// Misc. functions
//------------------------------------------------------------------------------------
RLAPI void TakeScreenshot(const char *fileName);
RLAPI void SetConfigFlags(unsigned int flags);                    // adds FLAG_* settings for the next InitWindow
RLAPI void OpenURL(const char *url);                              // opens the address in the desktop's browser (headless: a warning)

RLAPI void TraceLog(int logLevel, const char *text, ...);         // logs a printf-style message at that level
RLAPI void SetTraceLogLevel(int logLevel);                        // the least level that is shown
RLAPI void *MemAlloc(unsigned int size);                          // zeroed memory, freed with MemFree
RLAPI void *MemRealloc(void *ptr, unsigned int size);             // resizes MemAlloc's memory
RLAPI void MemFree(void *ptr);                                    // frees MemAlloc's memory

RLAPI void SetTraceLogCallback(TraceLogCallback callback);        // a logger instead of standard output; NULL restores it
RLAPI void SetLoadFileDataCallback(LoadFileDataCallback callback); // a loader instead of LoadFileData's own
RLAPI void SetSaveFileDataCallback(SaveFileDataCallback callback); // a saver instead of SaveFileData's own
RLAPI void SetLoadFileTextCallback(LoadFileTextCallback callback); // a loader instead of LoadFileText's own
RLAPI void SetSaveFileTextCallback(SaveFileTextCallback callback); // a saver instead of SaveFileText's own

//------------------------------------------------------------------------------------
// Files management functions
//------------------------------------------------------------------------------------
RLAPI unsigned char *LoadFileData(const char *fileName, int *dataSize); // a whole file's bytes, freed with UnloadFileData
RLAPI void UnloadFileData(unsigned char *data);                   // frees LoadFileData's bytes
RLAPI bool SaveFileData(const char *fileName, void *data, int dataSize); // writes bytes to a file
RLAPI bool ExportDataAsCode(const unsigned char *data, int dataSize, const char *fileName); // writes bytes as a C array
RLAPI char *LoadFileText(const char *fileName);                   // a whole text file, NUL-terminated, freed with UnloadFileText
RLAPI void UnloadFileText(char *text);                            // frees LoadFileText's text
RLAPI bool SaveFileText(const char *fileName, char *text);        // writes a NUL-terminated text to a file

//------------------------------------------------------------------------------------
// File system functions
//------------------------------------------------------------------------------------
RLAPI bool FileExists(const char *fileName);                      // the path exists
RLAPI bool DirectoryExists(const char *dirPath);                  // the path is a directory that can be opened
RLAPI bool IsFileExtension(const char *fileName, const char *ext); // the extension is one of ext (".png;.jpg"), in any case
RLAPI int GetFileLength(const char *fileName);                    // the file's size in bytes
RLAPI const char *GetFileExtension(const char *fileName);         // the extension with its dot, inside fileName; NULL if none
RLAPI const char *GetFileName(const char *filePath);              // the part after the last separator, inside filePath
RLAPI const char *GetFileNameWithoutExt(const char *filePath);    // the file name without its extension (kept until the next call)
RLAPI const char *GetDirectoryPath(const char *filePath);         // the path without its last part (kept until the next call)
RLAPI const char *GetPrevDirectoryPath(const char *dirPath);      // the parent directory's path (kept until the next call)
RLAPI const char *GetWorkingDirectory(void);                      // the current directory (kept until the next call)
RLAPI const char *GetApplicationDirectory(void);                  // the executable's directory, with a trailing separator
RLAPI int MakeDirectory(const char *dirPath);                     // makes the directory and its missing parents; 0 on success
RLAPI bool ChangeDirectory(const char *dir);                      // changes the current directory
RLAPI bool IsPathFile(const char *path);                          // the path is a regular file
RLAPI bool IsFileNameValid(const char *fileName);                 // the name is portable (no <>:"/\|?*, no control characters)
RLAPI FilePathList LoadDirectoryFiles(const char *dirPath);       // every entry of a directory as "dirPath/name"
RLAPI FilePathList LoadDirectoryFilesEx(const char *basePath, const char *filter, bool scanSubdirs); // entries by extension ("DIR" adds directories), optionally recursive
RLAPI void UnloadDirectoryFiles(FilePathList files);              // frees a directory list
RLAPI bool IsFileDropped(void);                                   // files were dropped on the window and not yet unloaded
RLAPI FilePathList LoadDroppedFiles(void);                        // the paths of the last drop
RLAPI void UnloadDroppedFiles(FilePathList files);                // frees the dropped paths
RLAPI long GetFileModTime(const char *fileName);                  // the file's last change, in seconds since 1970

//------------------------------------------------------------------------------------
// Compression and encoding functions (results allocated, freed with MemFree, except the hashes)
//------------------------------------------------------------------------------------
RLAPI unsigned char *CompressData(const unsigned char *data, int dataSize, int *compDataSize); // raw DEFLATE stream of the data
RLAPI unsigned char *DecompressData(const unsigned char *compData, int compDataSize, int *dataSize); // the data of a raw DEFLATE stream (at most 64 MiB)
RLAPI char *EncodeDataBase64(const unsigned char *data, int dataSize, int *outputSize); // Base64 text of the data, NUL-terminated past outputSize
RLAPI unsigned char *DecodeDataBase64(const unsigned char *data, int *outputSize); // the bytes of a NUL-terminated Base64 text
RLAPI unsigned int ComputeCRC32(unsigned char *data, int dataSize); // CRC-32 (the one of zlib and PNG)
RLAPI unsigned int *ComputeMD5(unsigned char *data, int dataSize); // MD5 as 4 words, kept until the next call
RLAPI unsigned int *ComputeSHA1(unsigned char *data, int dataSize); // SHA-1 as 5 words, kept until the next call

//------------------------------------------------------------------------------------
// Automation events functionality
//------------------------------------------------------------------------------------
RLAPI AutomationEventList LoadAutomationEventList(const char *fileName); // a list from raylib's text file, or empty for NULL
RLAPI void UnloadAutomationEventList(AutomationEventList list);   // frees a list
RLAPI bool ExportAutomationEventList(AutomationEventList list, const char *fileName); // writes a list as text
RLAPI void SetAutomationEventList(AutomationEventList *list);     // the list that recording appends to
RLAPI void SetAutomationEventBaseFrame(int frame);                // the frame number that recording counts from
RLAPI void StartAutomationEventRecording(void);                   // each EndDrawing records the frame's input
RLAPI void StopAutomationEventRecording(void);                    // recording stops
RLAPI void PlayAutomationEvent(AutomationEvent event);            // applies one recorded event to the input state

//------------------------------------------------------------------------------------
// Input-related functions: keyboard
//------------------------------------------------------------------------------------
RLAPI bool IsKeyPressed(int key);                                // the key went down in the last poll
RLAPI bool IsKeyPressedRepeat(int key);                           // the window system repeated the held key in the last poll
RLAPI bool IsKeyDown(int key);                                    // the key is down
RLAPI bool IsKeyReleased(int key);                                // the key went up in the last poll
RLAPI bool IsKeyUp(int key);                                      // the key is up
RLAPI int GetKeyPressed(void);                                    // the next key pressed in the last poll, 0 when none is left
RLAPI int GetCharPressed(void);                                   // the next character typed in the last poll, 0 when none is left
RLAPI void SetExitKey(int key);                                   // the key that makes WindowShouldClose true (KEY_NULL: none)

//------------------------------------------------------------------------------------
// Input-related functions: gamepads
//------------------------------------------------------------------------------------
// No gamepad is read here: every query answers as raylib's does when none is connected.
RLAPI bool IsGamepadAvailable(int gamepad);                       // the gamepad is connected
RLAPI const char *GetGamepadName(int gamepad);                    // the gamepad's name ("" when not connected)
RLAPI bool IsGamepadButtonPressed(int gamepad, int button);       // the button went down in the last poll
RLAPI bool IsGamepadButtonDown(int gamepad, int button);          // the button is down
RLAPI bool IsGamepadButtonReleased(int gamepad, int button);      // the button went up in the last poll
RLAPI bool IsGamepadButtonUp(int gamepad, int button);            // the button of a connected gamepad is up
RLAPI int GetGamepadButtonPressed(void);                          // the last gamepad button pressed
RLAPI int GetGamepadAxisCount(int gamepad);                       // the gamepad's number of axes
RLAPI float GetGamepadAxisMovement(int gamepad, int axis);        // the axis, -1 to 1 (a trigger rests at -1)
RLAPI int SetGamepadMappings(const char *mappings);               // adds SDL_GameControllerDB mappings
RLAPI void SetGamepadVibration(int gamepad, float leftMotor, float rightMotor, float duration); // rumbles the gamepad

//------------------------------------------------------------------------------------
// Input-related functions: mouse
//------------------------------------------------------------------------------------
RLAPI bool IsMouseButtonPressed(int button);                      // the button went down in the last poll
RLAPI bool IsMouseButtonDown(int button);                         // the button is down
RLAPI bool IsMouseButtonReleased(int button);                     // the button went up in the last poll
RLAPI bool IsMouseButtonUp(int button);                           // the button is up
RLAPI int GetMouseX(void);                                        // the pointer's x, offset and scaled
RLAPI int GetMouseY(void);                                        // the pointer's y, offset and scaled
RLAPI Vector2 GetMousePosition(void);                             // the pointer, offset and scaled; outside the window, its last place inside
RLAPI Vector2 GetMouseDelta(void);                                // the pointer's motion in the last poll
RLAPI void SetMousePosition(int x, int y);                        // moves the pointer, without a motion
RLAPI void SetMouseOffset(int offsetX, int offsetY);              // added to the pointer before the scale
RLAPI void SetMouseScale(float scaleX, float scaleY);             // multiplies the offset pointer
RLAPI float GetMouseWheelMove(void);                              // the wheel's larger axis in the last poll
RLAPI Vector2 GetMouseWheelMoveV(void);                           // the wheel on both axes in the last poll
RLAPI void SetMouseCursor(int cursor);                            // the pointer's shape (MOUSE_CURSOR_*)

//------------------------------------------------------------------------------------
// Input-related functions: touch
//------------------------------------------------------------------------------------
// On the desktop the pointer is touch point 0, and no touch points are counted.
RLAPI int GetTouchX(void);                                        // touch point 0's x
RLAPI int GetTouchY(void);                                        // touch point 0's y
RLAPI Vector2 GetTouchPosition(int index);                        // a touch point's position
RLAPI int GetTouchPointId(int index);                             // a touch point's identifier
RLAPI int GetTouchPointCount(void);                               // the number of touch points

//------------------------------------------------------------------------------------
// Gestures and Touch Handling Functions (Module: rgestures)
//------------------------------------------------------------------------------------
// Gestures of the pointer as one touch point: tap, double tap, hold, drag, swipes (no pinch).
RLAPI void SetGesturesEnabled(unsigned int flags);                // the GESTURE_* bits that are detected
RLAPI bool IsGestureDetected(unsigned int gesture);               // the current gesture is this one
RLAPI int GetGestureDetected(void);                               // the current gesture
RLAPI float GetGestureHoldDuration(void);                         // seconds of the current hold
RLAPI Vector2 GetGestureDragVector(void);                         // the drag from its start, relative to the screen
RLAPI float GetGestureDragAngle(void);                            // the last swipe's angle in degrees
RLAPI Vector2 GetGesturePinchVector(void);                        // the pinch's span
RLAPI float GetGesturePinchAngle(void);                           // the pinch's angle in degrees

//------------------------------------------------------------------------------------
// Basic shapes drawing functions
//------------------------------------------------------------------------------------
RLAPI void SetShapesTexture(Texture2D texture, Rectangle source);      // Texture region for shapes (kept and reported; shapes draw untextured here)
RLAPI Texture2D GetShapesTexture(void);                                // Texture set for shapes
RLAPI Rectangle GetShapesTextureRectangle(void);                       // Region set for shapes
RLAPI void DrawPixel(int posX, int posY, Color color);                 // One pixel
RLAPI void DrawPixelV(Vector2 position, Color color);                  // One pixel, at a vector
RLAPI void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color); // Line one pixel wide
RLAPI void DrawLineV(Vector2 startPos, Vector2 endPos, Color color);   // Line one pixel wide, between vectors
RLAPI void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color); // Line of a thickness
RLAPI void DrawLineStrip(const Vector2 *points, int pointCount, Color color); // Lines joining the points in order
RLAPI void DrawLineBezier(Vector2 startPos, Vector2 endPos, float thick, Color color); // Line eased in and out along y
RLAPI void DrawCircle(int centerX, int centerY, float radius, Color color); // Filled circle
RLAPI void DrawCircleSector(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color); // Filled slice of a circle, angles in degrees
RLAPI void DrawCircleSectorLines(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color); // Outline of a slice of a circle
RLAPI void DrawCircleGradient(int centerX, int centerY, float radius, Color inner, Color outer); // Circle shading from the centre out
RLAPI void DrawCircleV(Vector2 center, float radius, Color color);     // Filled circle, at a vector
RLAPI void DrawCircleLines(int centerX, int centerY, float radius, Color color); // Circle outline
RLAPI void DrawCircleLinesV(Vector2 center, float radius, Color color); // Circle outline, at a vector
RLAPI void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color); // Filled ellipse
RLAPI void DrawEllipseLines(int centerX, int centerY, float radiusH, float radiusV, Color color); // Ellipse outline
RLAPI void DrawRing(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle, int segments, Color color); // Filled ring or part of one
RLAPI void DrawRingLines(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle, int segments, Color color); // Outline of a ring or part of one
RLAPI void DrawRectangle(int posX, int posY, int width, int height, Color color); // Filled rectangle
RLAPI void DrawRectangleV(Vector2 position, Vector2 size, Color color); // Filled rectangle, from vectors
RLAPI void DrawRectangleRec(Rectangle rec, Color color);               // Filled rectangle; covers the pixels whose centres it covers
RLAPI void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color); // Filled rectangle turned by degrees around origin
RLAPI void DrawRectangleGradientV(int posX, int posY, int width, int height, Color top, Color bottom); // Rectangle shading from top to bottom
RLAPI void DrawRectangleGradientH(int posX, int posY, int width, int height, Color left, Color right); // Rectangle shading from left to right
RLAPI void DrawRectangleGradientEx(Rectangle rec, Color topLeft, Color bottomLeft, Color topRight, Color bottomRight); // Rectangle shading between corner colours (the last two land bottom-right and top-right, as in raylib 5.5)
RLAPI void DrawRectangleLines(int posX, int posY, int width, int height, Color color); // Rectangle outline one pixel wide, inside the rectangle
RLAPI void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color); // Rectangle outline of a thickness, inside the rectangle
RLAPI void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color); // Filled rectangle with round corners
RLAPI void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, Color color); // Outline of a rectangle with round corners
RLAPI void DrawRectangleRoundedLinesEx(Rectangle rec, float roundness, int segments, float lineThick, Color color); // Outline of a thickness around a rectangle with round corners
RLAPI void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color); // Filled triangle; points counter-clockwise on the screen, else nothing
RLAPI void DrawTriangleLines(Vector2 v1, Vector2 v2, Vector2 v3, Color color); // Triangle outline
RLAPI void DrawTriangleFan(const Vector2 *points, int pointCount, Color color); // Triangles sharing the first point
RLAPI void DrawTriangleStrip(const Vector2 *points, int pointCount, Color color); // Triangles of each point and the two before it
RLAPI void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color); // Filled regular polygon
RLAPI void DrawPolyLines(Vector2 center, int sides, float radius, float rotation, Color color); // Regular polygon outline
RLAPI void DrawPolyLinesEx(Vector2 center, int sides, float radius, float rotation, float lineThick, Color color); // Regular polygon outline of a thickness

//------------------------------------------------------------------------------------
// Splines drawing functions
//------------------------------------------------------------------------------------
RLAPI void DrawSplineLinear(const Vector2 *points, int pointCount, float thick, Color color); // Straight segments through the points
RLAPI void DrawSplineBasis(const Vector2 *points, int pointCount, float thick, Color color); // B-spline of four points or more
RLAPI void DrawSplineCatmullRom(const Vector2 *points, int pointCount, float thick, Color color); // Catmull-Rom spline of four points or more
RLAPI void DrawSplineBezierQuadratic(const Vector2 *points, int pointCount, float thick, Color color); // Quadratic Bezier: point, control, point, control, ...
RLAPI void DrawSplineBezierCubic(const Vector2 *points, int pointCount, float thick, Color color); // Cubic Bezier: point, two controls, point, ...
RLAPI void DrawSplineSegmentLinear(Vector2 p1, Vector2 p2, float thick, Color color); // One straight segment
RLAPI void DrawSplineSegmentBasis(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float thick, Color color); // One B-spline segment
RLAPI void DrawSplineSegmentCatmullRom(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float thick, Color color); // One Catmull-Rom segment
RLAPI void DrawSplineSegmentBezierQuadratic(Vector2 p1, Vector2 c2, Vector2 p3, float thick, Color color); // One quadratic Bezier segment
RLAPI void DrawSplineSegmentBezierCubic(Vector2 p1, Vector2 c2, Vector2 c3, Vector2 p4, float thick, Color color); // One cubic Bezier segment

//------------------------------------------------------------------------------------
// Spline segment point evaluation functions
//------------------------------------------------------------------------------------
RLAPI Vector2 GetSplinePointLinear(Vector2 startPos, Vector2 endPos, float t); // Point at t (0 to 1) of a straight segment
RLAPI Vector2 GetSplinePointBasis(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t); // Point at t of a B-spline segment
RLAPI Vector2 GetSplinePointCatmullRom(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t); // Point at t of a Catmull-Rom segment
RLAPI Vector2 GetSplinePointBezierQuad(Vector2 p1, Vector2 c2, Vector2 p3, float t); // Point at t of a quadratic Bezier segment
RLAPI Vector2 GetSplinePointBezierCubic(Vector2 p1, Vector2 c2, Vector2 c3, Vector2 p4, float t); // Point at t of a cubic Bezier segment

//------------------------------------------------------------------------------------
// Basic shapes collision detection functions
//------------------------------------------------------------------------------------
RLAPI bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2);         // Whether two rectangles overlap
RLAPI bool CheckCollisionCircles(Vector2 center1, float radius1, Vector2 center2, float radius2); // Whether two circles touch or overlap
RLAPI bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec); // Whether a circle and a rectangle touch or overlap
RLAPI bool CheckCollisionCircleLine(Vector2 center, float radius, Vector2 p1, Vector2 p2); // Whether a circle touches a segment
RLAPI bool CheckCollisionPointRec(Vector2 point, Rectangle rec);       // Whether a point is inside a rectangle (left and top edges included)
RLAPI bool CheckCollisionPointCircle(Vector2 point, Vector2 center, float radius); // Whether a point is inside a circle or on its rim
RLAPI bool CheckCollisionPointTriangle(Vector2 point, Vector2 p1, Vector2 p2, Vector2 p3); // Whether a point is strictly inside a triangle
RLAPI bool CheckCollisionPointLine(Vector2 point, Vector2 p1, Vector2 p2, int threshold); // Whether a point is within threshold pixels of a segment
RLAPI bool CheckCollisionPointPoly(Vector2 point, const Vector2 *points, int pointCount); // Whether a point is inside a polygon (even-odd rule)
RLAPI bool CheckCollisionLines(Vector2 startPos1, Vector2 endPos1, Vector2 startPos2, Vector2 endPos2, Vector2 *collisionPoint); // Whether two segments cross, and where
RLAPI Rectangle GetCollisionRec(Rectangle rec1, Rectangle rec2);       // Overlap of two rectangles, all zero if none

//------------------------------------------------------------------------------------
// Image loading functions
//------------------------------------------------------------------------------------
// Files are recognised by extension, then by content, as in raylib's default build: PNG, BMP and
// GIF are read (JPEG, QOI and DDS are not, see docs/raylib-differences.md), each in its own layout.
RLAPI Image LoadImage(const char *fileName);                                                             // decodes a .png, .bmp, .gif or .jpg file; a zero Image when it cannot
RLAPI Image LoadImageRaw(const char *fileName, int width, int height, int format, int headerSize);       // bare pixel bytes after an optional header
RLAPI Image LoadImageAnim(const char *fileName, int *frames);                                            // every frame of a .gif, stacked; any other name gives one frame
RLAPI Image LoadImageAnimFromMemory(const char *fileType, const unsigned char *fileData, int dataSize, int *frames); // the same from bytes; fileType is an extension, ".gif"
RLAPI Image LoadImageFromMemory(const char *fileType, const unsigned char *fileData, int dataSize);      // LoadImage from bytes; fileType is an extension, ".png"
RLAPI Image LoadImageFromTexture(Texture2D texture);                                                     // a texture's pixels, in its layout
RLAPI Image LoadImageFromScreen(void);                                                                   // the frame, RGBA8, opaque
RLAPI bool IsImageValid(Image image);                                                                    // pixels, sizes, format and mipmaps all set
RLAPI void UnloadImage(Image image);                                                                     // frees the pixels
RLAPI bool ExportImage(Image image, const char *fileName);                                               // .png, .bmp, .jpg or .raw by extension; false unless written whole
RLAPI unsigned char *ExportImageToMemory(Image image, const char *fileType, int *dataSize);              // a PNG file in memory (".png"); free it with free()
RLAPI bool ExportImageAsCode(Image image, const char *fileName);                                         // a C header holding the pixel bytes

//------------------------------------------------------------------------------------
// Image generation functions
//------------------------------------------------------------------------------------
RLAPI Image GenImageColor(int width, int height, Color color);                                           // New RGBA8 image of one colour
RLAPI Image GenImageGradientLinear(int width, int height, int direction, Color start, Color end);        // Linear gradient; direction in degrees, 0 top to bottom, 90 left to right
RLAPI Image GenImageGradientRadial(int width, int height, float density, Color inner, Color outer);      // Radial gradient from the centre; density is the share of the radius that stays inner
RLAPI Image GenImageGradientSquare(int width, int height, float density, Color inner, Color outer);      // Square gradient from the centre, by the larger of the two axis distances
RLAPI Image GenImageChecked(int width, int height, int checksX, int checksY, Color col1, Color col2);    // Checkerboard of checks of checksX x checksY pixels, col1 at the top left
RLAPI Image GenImageWhiteNoise(int width, int height, float factor);                                       // Black and white noise, white with a chance of factor (GetRandomValue's sequence)
RLAPI Image GenImagePerlinNoise(int width, int height, int offsetX, int offsetY, float scale);           // Grey fractal Perlin noise (six octaves), offset and scaled
RLAPI Image GenImageCellular(int width, int height, int tileSize);                                        // Grey cells around one random point per tile (GetRandomValue's sequence)
RLAPI Image GenImageText(int width, int height, const char *text);                                       // Grayscale image whose pixels are the bytes of text

//------------------------------------------------------------------------------------
// Image manipulation functions
//------------------------------------------------------------------------------------
RLAPI Image ImageCopy(Image image);                                                                       // Copy of an image, every mipmap level included
RLAPI Image ImageFromImage(Image image, Rectangle rec);                                                   // New image of a rectangle of another
RLAPI Image ImageFromChannel(Image image, int selectedChannel);                                           // Grayscale image of one channel (0 red .. 3 alpha)
RLAPI Image ImageText(const char *text, int fontSize, Color color);                                       // Image of text in the default font (size 10 at least)
RLAPI Image ImageTextEx(Font font, const char *text, float fontSize, float spacing, Color tint);          // Image of text in a font, drawn at its base size and scaled
RLAPI void ImageFormat(Image *image, int newFormat);                                                      // Converts the pixels to another uncompressed layout
RLAPI void ImageToPOT(Image *image, Color fill);                                                          // Grows the canvas to powers of two, filling the new part
RLAPI void ImageCrop(Image *image, Rectangle crop);                                                       // Keeps only the rectangle (cut to the image)
RLAPI void ImageAlphaCrop(Image *image, float threshold);                                                 // Crops to the pixels whose alpha exceeds threshold (0..1)
RLAPI void ImageAlphaClear(Image *image, Color color, float threshold);                                   // Pixels with alpha at most threshold (0..1) become color
RLAPI void ImageAlphaMask(Image *image, Image alphaMask);                                                 // Alpha taken from the grey of a mask of the same size
RLAPI void ImageAlphaPremultiply(Image *image);                                                           // Colour channels multiplied by alpha
RLAPI void ImageBlurGaussian(Image *image, int blurSize);                                                 // Approximate gaussian blur, blurSize pixels to each side
RLAPI void ImageKernelConvolution(Image *image, const float *kernel, int kernelSize);                     // Convolution with a square kernel of kernelSize values
RLAPI void ImageResize(Image *image, int newWidth, int newHeight);                                        // Bicubic resize
RLAPI void ImageResizeNN(Image *image, int newWidth, int newHeight);                                      // Nearest-neighbour resize
RLAPI void ImageResizeCanvas(Image *image, int newWidth, int newHeight, int offsetX, int offsetY, Color fill); // New canvas size, image placed at the offset, the rest filled
RLAPI void ImageMipmaps(Image *image);                                                                    // Adds every mipmap level down to 1 x 1
RLAPI void ImageDither(Image *image, int rBpp, int gBpp, int bBpp, int aBpp);                             // Floyd-Steinberg dithering to 16 bits per pixel or fewer
RLAPI void ImageFlipVertical(Image *image);                                                               // Mirrors top and bottom
RLAPI void ImageFlipHorizontal(Image *image);                                                             // Mirrors left and right
RLAPI void ImageRotate(Image *image, int degrees);                                                        // Rotates by any angle (bilinear), growing the canvas to hold it
RLAPI void ImageRotateCW(Image *image);                                                                   // Rotates a quarter turn clockwise
RLAPI void ImageRotateCCW(Image *image);                                                                  // Rotates a quarter turn counter-clockwise
RLAPI void ImageColorTint(Image *image, Color color);                                                     // Multiplies every pixel by color
RLAPI void ImageColorInvert(Image *image);                                                                // Inverts the colour channels
RLAPI void ImageColorGrayscale(Image *image);                                                             // Converts to the grayscale layout
RLAPI void ImageColorContrast(Image *image, float contrast);                                              // Contrast change, -100 to 100
RLAPI void ImageColorBrightness(Image *image, int brightness);                                            // Brightness change, -255 to 255
RLAPI void ImageColorReplace(Image *image, Color color, Color replace);                                   // Every pixel equal to color becomes replace
RLAPI Color *LoadImageColors(Image image);                                                                // Pixels as RGBA8 colours (release with UnloadImageColors)
RLAPI Color *LoadImagePalette(Image image, int maxPaletteSize, int *colorCount);                          // Distinct visible colours, at most maxPaletteSize (release with UnloadImagePalette)
RLAPI void UnloadImageColors(Color *colors);                                                              // Releases LoadImageColors' array
RLAPI void UnloadImagePalette(Color *colors);                                                             // Releases LoadImagePalette's array
RLAPI Rectangle GetImageAlphaBorder(Image image, float threshold);                                        // Smallest rectangle around the pixels whose alpha exceeds threshold (0..1)
RLAPI Color GetImageColor(Image image, int x, int y);                                                     // Colour of one pixel; blank outside the image

//------------------------------------------------------------------------------------
// Image drawing functions
//------------------------------------------------------------------------------------
RLAPI void ImageClearBackground(Image *dst, Color color);                                                 // Fills the whole image with color
RLAPI void ImageDrawPixel(Image *dst, int posX, int posY, Color color);                                   // Sets one pixel
RLAPI void ImageDrawPixelV(Image *dst, Vector2 position, Color color);                                    // Sets one pixel (position truncated)
RLAPI void ImageDrawLine(Image *dst, int startPosX, int startPosY, int endPosX, int endPosY, Color color); // Line of one pixel, its end pixel left out
RLAPI void ImageDrawLineV(Image *dst, Vector2 start, Vector2 end, Color color);                           // Line of one pixel between rounded ends
RLAPI void ImageDrawLineEx(Image *dst, Vector2 start, Vector2 end, int thick, Color color);               // Line of a given thickness
RLAPI void ImageDrawCircle(Image *dst, int centerX, int centerY, int radius, Color color);                // Filled circle
RLAPI void ImageDrawCircleV(Image *dst, Vector2 center, int radius, Color color);                         // Filled circle (centre truncated)
RLAPI void ImageDrawCircleLines(Image *dst, int centerX, int centerY, int radius, Color color);           // Circle outline of one pixel
RLAPI void ImageDrawCircleLinesV(Image *dst, Vector2 center, int radius, Color color);                    // Circle outline (centre truncated)
RLAPI void ImageDrawRectangle(Image *dst, int posX, int posY, int width, int height, Color color);        // Filled rectangle
RLAPI void ImageDrawRectangleV(Image *dst, Vector2 position, Vector2 size, Color color);                  // Filled rectangle (truncated)
RLAPI void ImageDrawRectangleRec(Image *dst, Rectangle rec, Color color);                                 // Filled rectangle
RLAPI void ImageDrawRectangleLines(Image *dst, Rectangle rec, int thick, Color color);                    // Rectangle outline, thick pixels inward
RLAPI void ImageDrawTriangle(Image *dst, Vector2 v1, Vector2 v2, Vector2 v3, Color color);                // Filled triangle
RLAPI void ImageDrawTriangleEx(Image *dst, Vector2 v1, Vector2 v2, Vector2 v3, Color c1, Color c2, Color c3); // Filled triangle, colours interpolated from the corners
RLAPI void ImageDrawTriangleLines(Image *dst, Vector2 v1, Vector2 v2, Vector2 v3, Color color);           // Triangle outline
RLAPI void ImageDrawTriangleFan(Image *dst, Vector2 *points, int pointCount, Color color);                // Triangles sharing the first point
RLAPI void ImageDrawTriangleStrip(Image *dst, Vector2 *points, int pointCount, Color color);              // Triangles of each three consecutive points
RLAPI void ImageDraw(Image *dst, Image src, Rectangle srcRec, Rectangle dstRec, Color tint);              // Draws a part of src, resized to dstRec, alpha-blended and tinted
RLAPI void ImageDrawText(Image *dst, const char *text, int posX, int posY, int fontSize, Color color);   // Draws text in the default font
RLAPI void ImageDrawTextEx(Image *dst, Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint); // Draws text in a font

//------------------------------------------------------------------------------------
// Texture loading functions
//------------------------------------------------------------------------------------
RLAPI Texture2D LoadTexture(const char *fileName);
RLAPI Texture2D LoadTextureFromImage(Image image);
RLAPI bool IsTextureValid(Texture2D texture);
RLAPI void UnloadTexture(Texture2D texture);
RLAPI void UpdateTexture(Texture2D texture, const void *pixels);
RLAPI RenderTexture2D LoadRenderTexture(int width, int height);        // Texture to draw into (BeginTextureMode), transparent to begin with
RLAPI bool IsRenderTextureValid(RenderTexture2D target);               // Whether a render texture is loaded
RLAPI void UnloadRenderTexture(RenderTexture2D target);                // Release a render texture
RLAPI void UpdateTextureRec(Texture2D texture, Rectangle rec, const void *pixels); // Replace a rectangle of a texture's pixels (refused if it reaches outside)

//------------------------------------------------------------------------------------
// Texture configuration functions
//------------------------------------------------------------------------------------
RLAPI void GenTextureMipmaps(Texture2D *texture);                      // Count the mipmap levels raylib would make (SDL scales without them)
RLAPI void SetTextureFilter(Texture2D texture, int filter);            // Point or (every other TextureFilter) linear scaling
RLAPI void SetTextureWrap(Texture2D texture, int wrap);                // How a source rectangle beyond the texture continues it (mirror-clamp as clamp)

//------------------------------------------------------------------------------------
// Texture drawing functions
//------------------------------------------------------------------------------------
RLAPI void DrawTexture(Texture2D texture, int posX, int posY, Color tint); // Whole texture at a position, tinted
RLAPI void DrawTextureV(Texture2D texture, Vector2 position, Color tint); // Whole texture at a vector
RLAPI void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint); // Whole texture turned and scaled around its corner
RLAPI void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint); // Part of a texture; a negative source side mirrors it
RLAPI void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint); // Part of a texture into a rectangle, turned around origin
RLAPI void DrawTextureNPatch(Texture2D texture, NPatchInfo nPatchInfo, Rectangle dest, Vector2 origin, float rotation, Color tint); // Texture cut in nine (or three) parts, borders kept, the rest stretched

//------------------------------------------------------------------------------------
// Color/pixel related functions
//------------------------------------------------------------------------------------
RLAPI bool ColorIsEqual(Color col1, Color col2);                                                          // Whether all four channels agree
RLAPI Color Fade(Color color, float alpha);                                                               // The colour with alpha set to alpha (0..1) times 255
RLAPI int ColorToInt(Color color);                                                                        // 0xRRGGBBAA as an int
RLAPI Vector4 ColorNormalize(Color color);                                                                // Channels divided by 255
RLAPI Color ColorFromNormalized(Vector4 normalized);                                                      // Channels of 0..1 times 255, truncated
RLAPI Vector3 ColorToHSV(Color color);                                                                    // Hue in degrees, saturation and value in 0..1
RLAPI Color ColorFromHSV(float hue, float saturation, float value);                                       // Opaque colour of a hue in degrees, saturation and value in 0..1
RLAPI Color ColorTint(Color color, Color tint);                                                           // Channels multiplied by tint's
RLAPI Color ColorBrightness(Color color, float factor);                                                   // Toward black (factor below 0) or white (above), -1..1
RLAPI Color ColorContrast(Color color, float contrast);                                                   // Contrast change, -1..1
RLAPI Color ColorAlpha(Color color, float alpha);                                                         // The same as Fade
RLAPI Color ColorAlphaBlend(Color dst, Color src, Color tint);                                            // src tinted and blended over dst by its alpha
RLAPI Color ColorLerp(Color color1, Color color2, float factor);                                          // Linear mix, factor 0..1
RLAPI Color GetColor(unsigned int hexValue);                                                              // Colour of 0xRRGGBBAA
RLAPI Color GetPixelColor(void *srcPtr, int format);                                                      // Colour of one pixel of the given layout
RLAPI void SetPixelColor(void *dstPtr, Color color, int format);                                          // Writes one pixel in the given layout
RLAPI int GetPixelDataSize(int width, int height, int format);                                            // Bytes of pixel data of that size and layout

//------------------------------------------------------------------------------------
// Font loading/unloading functions
//------------------------------------------------------------------------------------
RLAPI Font GetFontDefault(void);                                   // raylib's default font: base size 10, 224 glyphs
RLAPI Font LoadFont(const char *fileName);                         // TTF/OTF at 32 px, or a sprite-font image; empty if unreadable
RLAPI Font LoadFontEx(const char *fileName, int fontSize, int *codepoints, int codepointCount); // TTF/OTF at fontSize, the code points given (null: 32..126)
RLAPI Font LoadFontFromImage(Image image, Color key, int firstChar); // glyphs in rows on the key colour, from firstChar on
RLAPI Font LoadFontFromMemory(const char *fileType, const unsigned char *fileData, int dataSize, int fontSize, int *codepoints, int codepointCount); // fileType ".ttf" or ".otf"
RLAPI bool IsFontValid(Font font);                                 // has a size and glyph tables
RLAPI GlyphInfo *LoadFontData(const unsigned char *fileData, int dataSize, int fontSize, int *codepoints, int codepointCount, int type); // glyphs of a TTF/OTF with GRAYSCALE images (FONT_DEFAULT, FONT_BITMAP, FONT_SDF)
RLAPI Image GenImageFontAtlas(const GlyphInfo *glyphs, Rectangle **glyphRecs, int glyphCount, int fontSize, int padding, int packMethod); // GRAY_ALPHA atlas of glyph images and their rectangles (free with MemFree or free)
RLAPI void UnloadFontData(GlyphInfo *glyphs, int glyphCount);      // frees what LoadFontData gave
RLAPI bool ExportFontAsCode(Font font, const char *fileName);     // a C header with the font's atlas (uncompressed) and tables
RLAPI void UnloadFont(Font font);                                  // frees a loaded font (never the default font)

//------------------------------------------------------------------------------------
// Text drawing functions
//------------------------------------------------------------------------------------
RLAPI void DrawFPS(int posX, int posY);                            // "NN FPS" at size 20: lime, orange below 30, red below 15
RLAPI void DrawText(const char *text, int posX, int posY, int fontSize, Color color); // default font, at least size 10, spaced by a tenth of it
RLAPI void DrawTextEx(Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint); // a font without texture draws as the default
RLAPI void DrawTextPro(Font font, const char *text, Vector2 position, Vector2 origin, float rotation, float fontSize, float spacing, Color tint); // turned by rotation degrees around position
RLAPI void DrawTextCodepoint(Font font, int codepoint, Vector2 position, float fontSize, Color tint); // one glyph
RLAPI void DrawTextCodepoints(Font font, const int *codepoints, int codepointCount, Vector2 position, float fontSize, float spacing, Color tint); // glyphs of code points

//------------------------------------------------------------------------------------
// Text font info functions
//------------------------------------------------------------------------------------
RLAPI void SetTextLineSpacing(int spacing);                        // pixels between lines, besides the font size (2)
RLAPI int MeasureText(const char *text, int fontSize);             // width in the default font, as DrawText spaces it
RLAPI Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing); // widest line, and height of all lines
RLAPI int GetGlyphIndex(Font font, int codepoint);                 // index in the font's tables; that of '?' when missing
RLAPI GlyphInfo GetGlyphInfo(Font font, int codepoint);            // the glyph of a code point ('?' when missing)
RLAPI Rectangle GetGlyphAtlasRec(Font font, int codepoint);        // its rectangle in the atlas texture

//------------------------------------------------------------------------------------
// Text codepoints management functions (unicode characters)
//------------------------------------------------------------------------------------
RLAPI char *LoadUTF8(const int *codepoints, int length);          // UTF-8 text of code points; free it with UnloadUTF8
RLAPI void UnloadUTF8(char *text);                                 // frees what LoadUTF8 gave
RLAPI int *LoadCodepoints(const char *text, int *count);          // every code point of a UTF-8 text; free with UnloadCodepoints
RLAPI void UnloadCodepoints(int *codepoints);                      // frees what LoadCodepoints gave
RLAPI int GetCodepointCount(const char *text);                     // code points in a UTF-8 text
RLAPI int GetCodepoint(const char *text, int *codepointSize);      // next code point, strictly checked; '?' when malformed
RLAPI int GetCodepointNext(const char *text, int *codepointSize);  // next code point; '?' of one byte when malformed
RLAPI int GetCodepointPrevious(const char *text, int *codepointSize); // code point that ends just before text
RLAPI const char *CodepointToUTF8(int codepoint, int *utf8Size);  // UTF-8 bytes of one code point (static buffer)

//------------------------------------------------------------------------------------
// Text strings management functions
//------------------------------------------------------------------------------------
// Results in static buffers of 1024 bytes live until the next call of the same function
// (TextFormat: the fourth next call); TextReplace and TextInsert return malloc()ed text.
RLAPI int TextCopy(char *dst, const char *src);                    // copies src into dst, returns its length
RLAPI bool TextIsEqual(const char *text1, const char *text2);      // both given and equal
RLAPI unsigned int TextLength(const char *text);                   // bytes before the terminator; 0 for null
RLAPI const char *TextFormat(const char *text, ...);               // printf-style formatting; "..." ends a cut result
RLAPI const char *TextSubtext(const char *text, int position, int length); // length bytes from position
RLAPI char *TextReplace(const char *text, const char *replace, const char *by); // every replace by by; null for an empty replace
RLAPI char *TextInsert(const char *text, const char *insert, int position); // insert placed at position
RLAPI const char *TextJoin(const char **textList, int count, const char *delimiter); // the texts with delimiter between
RLAPI const char **TextSplit(const char *text, char delimiter, int *count); // pieces between delimiters, at most 128
RLAPI void TextAppend(char *text, const char *append, int *position); // append at position, which moves past it
RLAPI int TextFindIndex(const char *text, const char *find);       // offset of the first find, -1 if none
RLAPI const char *TextToUpper(const char *text);                   // ASCII letters raised
RLAPI const char *TextToLower(const char *text);                   // ASCII letters lowered
RLAPI const char *TextToPascal(const char *text);                  // "my_name" to "MyName"
RLAPI const char *TextToSnake(const char *text);                   // "MyName" to "my_name"
RLAPI const char *TextToCamel(const char *text);                   // "my_name" to "myName"
RLAPI int TextToInteger(const char *text);                         // leading sign and decimal digits
RLAPI float TextToFloat(const char *text);                         // leading sign, digits and a '.' fraction

#if defined(__cplusplus)
}
#endif

#endif // RAYLIB_H
