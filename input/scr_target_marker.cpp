/*
 * Turns a target kind into its enumerator's name as a string literal; a value outside the
 * enumerators falls through to "none" as well.
 */
#include "input/scr_target_marker.h"

const char* ToString(ETarget t) {
    switch (t) {
        case ETarget::none:
            return "none";
        case ETarget::t1:
            return "t1";
        case ETarget::t2:
            return "t2";
        case ETarget::t3:
            return "t3";
        case ETarget::t4:
            return "t4";
        case ETarget::t5:
            return "t5";
        case ETarget::t6:
            return "t6";
    }
    return "none";
}
