#pragma once

#include "analysis/pane_views.h"

namespace fw::qt {

// A workbench pane whose content the views worker makes off the GUI thread (views_worker.h).
class FollowedPane {
 public:
  virtual ~FollowedPane() = default;
  // Shows its part of views the worker made; nothing to do when it shows that part already.
  virtual void Show(const PaneViews& views) = 0;
  // Puts what it shows into `views`, for the worker to go on from.
  virtual void Give(PaneViews& views) const = 0;
};

}  // namespace fw::qt
