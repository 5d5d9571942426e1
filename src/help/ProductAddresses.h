#pragma once

#include "platform/ProductInfo.h"

#include <QString>

namespace tallimo::ProductAddresses {

// The addresses the program points its users to. A distributor sets them once, as settings of the
// build.
inline QString productPage()
{
    return QString::fromUtf8(ProductInfo::kProductPage);
}

inline QString supportEmail()
{
    return QString::fromUtf8(ProductInfo::kSupportEmail);
}

inline QString collectorPage()
{
    return QString::fromUtf8(ProductInfo::kCollectorPage);
}

} // namespace tallimo::ProductAddresses
