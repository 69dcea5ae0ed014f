#pragma once
// A component whose opacity can be faded (interface images, texts, whole pages). Alpha tweens drive it.
namespace rexo {

class Fadable {
  public:
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace rexo
