/*
 * Builds the one path for a record's name, so that saving, loading, deleting and the existence
 * check agree on the file.
 */
#include "foundation/saves/serializer.h"

#include "engine/storage/data_folder.h"

using namespace engine;

namespace Modules::Saves {

RecordFile Serializer::FileOf(std::string_view filename) {
    return RecordFile(DataFolder::Path() / fmt::format("{}.dat", filename));
}

}  // namespace Modules::Saves
