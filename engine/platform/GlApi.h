/*
 * Keeps one list of OpenGL functions and builds a set of global function pointers from it, so
 * renderer code in engine::gl can call glClear and the rest as if they were ordinary functions.
 * The pointers start null, so a loader must succeed before the first GL call, with a context
 * current. LoadFunctions is the platform's entry; LoadFunctionsFrom does the common work for a
 * given lookup. Prototypes are switched off ahead of the GL header, which leaves it supplying
 * types and constants while the names belong to the pointers declared here.
 */
#pragma once
// The OpenGL ES 3.0 entry points the renderer uses, loaded at run time through SDL so that the same code
// drives a GLES 3 context (phones, WebGL 2, Mesa) and a desktop GL 3.3 core context.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

// The list takes a macro X and applies it to each type and name pair, so declaration, definition
// and loading cannot drift apart. The glClear row becomes an extern PFNGLCLEARPROC here, a null
// pointer in the source file and a lookup of the string "glClear" in the loader. To use another
// function, add one row; each row but the last needs its trailing backslash. The name must be
// spelled exactly as GL exports it, and the type must match it, because the loader's cast is
// unchecked. Each row is mandatory: one missing function makes loading fail, so list only
// functions that each target context provides.
#define TL_GL_FUNCTIONS(X)                                           \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                       \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                         \
    X(PFNGLBINDATTRIBLOCATIONPROC, glBindAttribLocation)             \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                             \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                   \
    X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                 \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                           \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                   \
    X(PFNGLBLENDFUNCPROC, glBlendFunc)                               \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)               \
    X(PFNGLBUFFERDATAPROC, glBufferData)                             \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                       \
    X(PFNGLCLEARPROC, glClear)                                       \
    X(PFNGLCLEARCOLORPROC, glClearColor)                             \
    X(PFNGLCOLORMASKPROC, glColorMask)                               \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                       \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                       \
    X(PFNGLCREATESHADERPROC, glCreateShader)                         \
    X(PFNGLCULLFACEPROC, glCullFace)                                 \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                       \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)             \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                       \
    X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)           \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                         \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                     \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)             \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                               \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                               \
    X(PFNGLDISABLEPROC, glDisable)                                   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, glDisableVertexAttribArray) \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                             \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                         \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)       \
    X(PFNGLENABLEPROC, glEnable)                                     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)   \
    X(PFNGLFINISHPROC, glFinish)                                     \
    X(PFNGLFLUSHPROC, glFlush)                                       \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)   \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)         \
    X(PFNGLFRONTFACEPROC, glFrontFace)                               \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                             \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                   \
    X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                 \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                           \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                   \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                     \
    X(PFNGLGETERRORPROC, glGetError)                                 \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                           \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)               \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                 \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                           \
    X(PFNGLGETSTRINGPROC, glGetString)                               \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)             \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                           \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                           \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                             \
    X(PFNGLREADPIXELSPROC, glReadPixels)                             \
    X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)           \
    X(PFNGLSCISSORPROC, glScissor)                                   \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                         \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                             \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                       \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                       \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                               \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                               \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                               \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                               \
    X(PFNGLUNIFORM3FVPROC, glUniform3fv)                             \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                               \
    X(PFNGLUNIFORM4FVPROC, glUniform4fv)                             \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                 \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                             \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)           \
    X(PFNGLVIEWPORTPROC, glViewport)                                 \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)     \
    X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                   \
    X(PFNGLFENCESYNCPROC, glFenceSync)                               \
    X(PFNGLCLIENTWAITSYNCPROC, glClientWaitSync)                     \
    X(PFNGLDELETESYNCPROC, glDeleteSync)

namespace engine::gl {

// These are extern declarations because the header is included in many places while each pointer
// must have a single definition, which the source file makes from the same list. All users
// therefore share one set of pointers: a load is seen everywhere at once, and loading again
// overwrites the addresses for everyone.
#define TL_GL_DECLARE(type, name) extern type name;
// No semicolon follows because each expanded row brings its own. The helper macro is dropped right
// after use, while TL_GL_FUNCTIONS stays defined, as the source file expands it twice more with
// helpers of its own.
TL_GL_FUNCTIONS(TL_GL_DECLARE)
#undef TL_GL_DECLARE

// Resolves every entry point with the current context; false (and logs the first missing one) on failure.
// Each platform defines it over its own address lookup.
bool LoadFunctions();

// Where a platform's context hands out an entry point's address.
using ProcAddress = void* (*)(const char* name);
// Resolves every entry point through `lookup`; `api` names the API in the log line of a missing one.
bool LoadFunctionsFrom(ProcAddress lookup, const char* api);

} // namespace engine::gl
