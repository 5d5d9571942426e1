#pragma once

#include "StoredResult.h"

namespace tallimo::store {

// A stored result made ready to store into another database: without its row id and lesson
// (both belong to the database it came from). A result kept before Marklo noted the datagram's
// digest gets one from its fields, so that copying it twice stores it once.
StoredResult copyForAnotherDatabase(const StoredResult& result);

} // namespace tallimo::store
