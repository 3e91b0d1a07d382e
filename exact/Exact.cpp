#include "Exact.h"
