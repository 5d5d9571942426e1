#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace tallimo::fuzz {

// A folder of this process's own, removed when the process ends; in memory when /dev/shm exists.
QString scratchFolder();
// scratchFolder()/relativePath, with its folders made.
QString scratchFile(const QString& relativePath);
// Replaces the file's contents with these bytes.
bool writeFile(const QString& path, const std::uint8_t* data, std::size_t size);

} // namespace tallimo::fuzz
