#pragma once
// Planted fault for the layer check's own test: core must not reach the game flow.
#include "kulku/Kulku.h"
