#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace vorla {

/// Each game's own settings, one record a game, found by its type:
/// `G_Settings->games.Of<DoudizhuSettings>().doudizhuPort`. A game that was given none reads its
/// record's defaults.
class GameSettings {
public:
  template <class Record>
  Record& Of() {
    std::any& record = _records[typeid(Record)];
    if (!record.has_value()) record = Record{};
    return *std::any_cast<Record>(&record);
  }

  template <class Record>
  const Record& Of() const {
    static const Record defaults{};
    const auto found = _records.find(typeid(Record));
    return found == _records.end() ? defaults : *std::any_cast<Record>(&found->second);
  }

private:
  std::map<std::type_index, std::any> _records;
};

}  // namespace vorla
