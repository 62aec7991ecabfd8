#include <vector>
#include "../app/Product.h"
#include <bullet/LinearMath/btVector3.h>
