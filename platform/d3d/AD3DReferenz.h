#pragma once

// Reference counting of the device's objects: made with one reference, ended by the Release that
// takes the last one. Objects that belong to another (a texture's surface, a back buffer) pass
// their counting on to their owner.

#include <cstdint>

class AD3DReferenz
{
public:
  AD3DReferenz(const AD3DReferenz &) = delete;
  AD3DReferenz & operator=(const AD3DReferenz &) = delete;

  virtual std::uint32_t AddRef();
  virtual std::uint32_t Release();

protected:
  AD3DReferenz() = default;
  virtual ~AD3DReferenz() = default;

private:
  std::uint32_t mReferenzen = 1;
};
