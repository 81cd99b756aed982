#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Global.h"

namespace vorla {

/// The application object: it starts the hall once the update is done, and keeps by their ids the
/// objects and models that outlive their module.
class MyApp {
public:
  enum class StoreType { Global, Models };

  void run();

  template <class T>
  void setObject(const std::string& id, std::shared_ptr<T> object,
                 StoreType kind = StoreType::Global) {
    _objects[{kind, id}] = std::move(object);
  }

  /// A fault without an object of that id and class.
  template <class T>
  std::shared_ptr<T> getObject(const std::string& id, StoreType kind = StoreType::Global) const {
    expect(isObjectExists(id, kind), "there is no object " + id);
    const auto* object = std::any_cast<std::shared_ptr<T>>(&_objects.at({kind, id}));
    expect(object != nullptr, "the object " + id + " is of another class");
    return *object;
  }

  bool isObjectExists(const std::string& id, StoreType kind = StoreType::Global) const {
    return _objects.contains({kind, id});
  }

  template <class Model>
  void setModel(const std::string& id, std::shared_ptr<Model> model) {
    setObject(id, std::move(model), StoreType::Models);
  }

  template <class Model>
  std::shared_ptr<Model> getModel(const std::string& id) const {
    return getObject<Model>(id, StoreType::Models);
  }

  bool modelExists(const std::string& id) const { return isObjectExists(id, StoreType::Models); }

private:
  std::map<std::pair<StoreType, std::string>, std::any> _objects;
};

inline Global<MyApp> app{"app"};

}  // namespace vorla
