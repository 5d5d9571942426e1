#pragma once

#include <QString>

namespace tallimo::marklo {

// The name the operating system knows the user of this program by, for noting who did what.
QString osUserName();

} // namespace tallimo::marklo
