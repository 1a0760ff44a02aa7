/*
 * Instantiates the shared window here once, matching the header's extern declaration.
 */
#include "tdgrid1.h"

template class loxbear::DGrid1Window<winforms::Kit>;
