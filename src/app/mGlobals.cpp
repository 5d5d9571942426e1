#include "app/mGlobals.h"

#include "protocol/WordReverse.h"

namespace tallimo::mGlobals {

QString mEncodeWordReverse(const QString& text)
{
    return tallimo::mEncodeWordReverse(text);
}

} // namespace tallimo::mGlobals
