#pragma once

#include "shell/save_elsewhere.h"

namespace fw::qt {

// The system's standard folder dialog, over the window in front.
class QtFolderChooser final : public FolderChooser {
 public:
  std::optional<std::filesystem::path> ChooseFolder(const std::string& caption,
                                                    const std::filesystem::path& start) override;
};

}  // namespace fw::qt
