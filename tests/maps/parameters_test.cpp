#include "maps_fixture.hpp"
