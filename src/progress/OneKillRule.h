#pragma once
// Whether one kill ends the shooting round: the level data answers it from above, for the
// level in play and the device's shooting mode. Read through GameDataX::Constants::OneKillToWin.

class OneKillRule {
 public:
  virtual ~OneKillRule() = default;
  virtual bool IsSingleShoot() const = 0;
};
