#include "world_hooks.h"

WorldHooks worldHooks;
