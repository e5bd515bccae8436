#pragma once

#include <optional>

#include "database/change_set.h"
#include "history/byte_codec.h"

namespace fw {

// A change set in the journal's compact form: each list's runs with their positions and their
// records before and after, field by field. An object's place during play is left out, as the
// change set itself leaves it out.
void EncodeChangeSet(const ChangeSet& changes, FieldWriter& out);
// Nothing when the bytes are not a change set this program wrote. The positions are not checked
// against any project here.
std::optional<ChangeSet> DecodeChangeSet(FieldReader& in);

}  // namespace fw
