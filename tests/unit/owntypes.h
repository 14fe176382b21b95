// A header that declares raylib's basic types for itself, as raylib's math, GL-layer and GUI
// headers do: each only when its guard macro is not yet defined, after which it defines the
// macro. OWNTYPES_<NAME> tells which of them this header declared. No include guard: including
// it twice shows that a second pass declares nothing.
#if !defined(RL_VECTOR2_TYPE)
typedef struct Vector2 { float x; float y; } Vector2;
#define RL_VECTOR2_TYPE
#define OWNTYPES_VECTOR2
#endif
#if !defined(RL_VECTOR3_TYPE)
typedef struct Vector3 { float x; float y; float z; } Vector3;
#define RL_VECTOR3_TYPE
#define OWNTYPES_VECTOR3
#endif
#if !defined(RL_VECTOR4_TYPE)
typedef struct Vector4 { float x; float y; float z; float w; } Vector4;
#define RL_VECTOR4_TYPE
#define OWNTYPES_VECTOR4
#endif
#if !defined(RL_QUATERNION_TYPE)
typedef Vector4 Quaternion;
#define RL_QUATERNION_TYPE
#define OWNTYPES_QUATERNION
#endif
#if !defined(RL_MATRIX_TYPE)
typedef struct Matrix {
    float m0, m4, m8, m12;
    float m1, m5, m9, m13;
    float m2, m6, m10, m14;
    float m3, m7, m11, m15;
} Matrix;
#define RL_MATRIX_TYPE
#define OWNTYPES_MATRIX
#endif
#if !defined(RL_COLOR_TYPE)
typedef struct Color { unsigned char r; unsigned char g; unsigned char b; unsigned char a; } Color;
#define RL_COLOR_TYPE
#define OWNTYPES_COLOR
#endif
#if !defined(RL_RECTANGLE_TYPE)
typedef struct Rectangle { float x; float y; float width; float height; } Rectangle;
#define RL_RECTANGLE_TYPE
#define OWNTYPES_RECTANGLE
#endif
