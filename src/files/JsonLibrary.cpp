// The compiled part of Boost.JSON, built into the program: the project reader uses its event
// parser, which needs no library beside the program's own.
#include <boost/json/src.hpp>
