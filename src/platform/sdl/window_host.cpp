#include "platform/sdl/window_host.h"
