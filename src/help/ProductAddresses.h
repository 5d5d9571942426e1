#pragma once

#include <QString>

namespace tallimo::ProductAddresses {

// The addresses the program points its users to. A distributor sets them once, as settings of the
// build; the help pages take the same values.
inline QString productPage()
{
    return QString::fromUtf8(TALLIMO_PRODUCT_URL);
}

inline QString supportEmail()
{
    return QString::fromUtf8(TALLIMO_SUPPORT_EMAIL);
}

inline QString collectorPage()
{
    return QString::fromUtf8(TALLIMO_COLLECTOR_URL);
}

} // namespace tallimo::ProductAddresses
