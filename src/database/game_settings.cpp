/*
 * Converts the game settings to and from three 16-bit values, whose order must be the same in both
 * functions.
 */
#include "database/game_settings.h"

#include "core/byte_reader.h"
#include "core/str.h"

namespace fw {

Status ParseSettings(std::string_view bytes, GameSettings& into) {
  ByteReader in(bytes);
  // Each field is stored as soon as it is read: 5 bytes set the first two, then the third read
  // fails and leaves MaxWeight as it was.
  for (Id* field : {&into.StartLocation, &into.MaxObjects, &into.MaxWeight}) {
    const auto v = in.U16();
    if (!v) {
      return Fail(Str("PROJECT.MSC: read beyond end of file (the file holds ", bytes.size(),
                      " bytes of the 6 it should); the settings after the last whole one stay 0."));
    }
    *field = *v;
  }
  return {};
}

std::string SerializeSettings(const GameSettings& settings) {
  ByteWriter out;
  out.U16(settings.StartLocation);
  out.U16(settings.MaxObjects);
  out.U16(settings.MaxWeight);
  return std::move(out.Data());
}

}  // namespace fw
