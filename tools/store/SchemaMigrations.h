#pragma once

#include <QStringList>
#include <vector>

namespace tallimo::store {

enum class SqlDialect { SQLite, PostgreSQL };

// The statements that bring the schema from version N-1 to N, for N = 1, 2, ...
// Each step runs in one transaction together with the new version number.
std::vector<QStringList> schemaMigrations(SqlDialect dialect);

} // namespace tallimo::store
