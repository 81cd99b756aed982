#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace vorla {

class Sprite;

/// Red envelopes that tumble down the whole screen in three waves. It removes itself.
class VorlaRedEnvelopeAni : public Node {
public:
  /// Among the box manager's children, this is above every box.
  static constexpr int Z_ORDER = 9999;

  /// The more the player has won, the heavier the rain.
  explicit VorlaRedEnvelopeAni(std::optional<double> number,
                               std::string front = "vl_effect_redpack_1.png",
                               std::string back = "vl_effect_redpack_2.png");

protected:
  void OnCreate() override;
  void onEnter() override { createAni(); }

private:
  struct Envelope {
    Handle<Sprite> sprite;
    float speed = 0;
  };

  void update();
  void createAni();
  void flipAction(const Handle<Sprite>& envelope) const;
  bool hasWavesLeft() const { return _wave < _createScope.size(); }

  std::array<int, 3> _createScope;  ///< the envelopes of each wave
  std::string _front;
  std::string _back;
  std::size_t _wave = 0;
  int _createdInWave = 0;
  int _framesSinceCreation = 0;
  std::vector<Envelope> _envelopes;
};

}  // namespace vorla
