#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Global.h"

namespace vorla {

/// The application object: it starts the hall once the update is done, and keeps the models that
/// outlive their module.
class MyApp {
public:
  void run();

  template <class Model>
  void setModel(const std::string& id, std::shared_ptr<Model> model) {
    _models[id] = std::move(model);
  }

  /// A fault without a model of that id and class.
  template <class Model>
  std::shared_ptr<Model> getModel(const std::string& id) const {
    expect(modelExists(id), "there is no model " + id);
    const auto* model = std::any_cast<std::shared_ptr<Model>>(&_models.at(id));
    expect(model != nullptr, "the model " + id + " is of another class");
    return *model;
  }

  bool modelExists(const std::string& id) const { return _models.contains(id); }

private:
  std::map<std::string, std::any> _models;
};

inline Global<MyApp> app{"app"};

}  // namespace vorla
