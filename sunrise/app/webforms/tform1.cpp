/*
 * Compiles the window template once here, as the header's extern declaration requires.
 */
#include "tform1.h"

template class almanor::Form1Window<webforms::Kit>;
