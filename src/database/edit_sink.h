#pragma once

#include <string>

namespace fw {

// Where a handler says that the change it just made to the project is one edit, under a name an
// author understands ("Add word LAMP (Noun 20)"). The edit's records are found by the listener.
class EditSink {
 public:
  virtual ~EditSink() = default;
  virtual void EditDone(std::string name) = 0;
};

}  // namespace fw
