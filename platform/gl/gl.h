#pragma once

// libOpenGL exports every entry point, so no loader is needed.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
