/*
 * Returns the text of the macro VARUR_VERSION as a view.
 */
#include "Services/Version.h"

namespace Services {

std::string_view ApplicationVersion() {
    return VARUR_VERSION;
}

}  // namespace Services
