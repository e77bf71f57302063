#include "engine/tableau_file.h"
