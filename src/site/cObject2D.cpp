/*
 * Passes the view on to cBaseObject and adds nothing more.
 */
#include "site/cObject2D.h"

cObject2D::cObject2D(int viewIn) : cBaseObject(viewIn) {}
