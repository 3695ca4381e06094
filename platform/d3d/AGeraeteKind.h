#pragma once

// An object that lives in its device's GL context (texture, sprite, font). It registers with its
// device; when the device ends first, the device tells it so that it frees its GL objects while the
// context still exists, and from then on its calls fail instead of touching a context that is gone.

class IDirect3DDevice8;

class AGeraeteKind
{
public:
  AGeraeteKind(const AGeraeteKind &) = delete;
  AGeraeteKind & operator=(const AGeraeteKind &) = delete;

  // Called by the ending device, its context current.
  void geraetEntfernt();

protected:
  explicit AGeraeteKind(IDirect3DDevice8 & geraet);
  virtual ~AGeraeteKind();

  IDirect3DDevice8 * getGeraet() const { return mpGeraet; }
  // For the derived destructor: sends out the device's batch (it may still use the object), frees
  // the GL objects and leaves the device.
  void loeseVomGeraet();
  // Frees the object's GL objects; the device's context is current.
  virtual void gibGLFrei() {}

private:
  IDirect3DDevice8 * mpGeraet;
};
