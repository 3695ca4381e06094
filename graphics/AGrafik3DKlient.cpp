/*
 * Shares one engine pointer among all clients; setGrafik3D merely stores it, so nothing here
 * deletes the engine, and getGrafik3D dereferences it unchecked.
 */
#include "graphics/AGrafik3DKlient.h"

// Constant-initialised: no constructor runs at load time.
CGrafik3D * AGrafik3DKlient::mspGrafik3D = nullptr;

AGrafik3DKlient::~AGrafik3DKlient() = default;

CGrafik3D & AGrafik3DKlient::getGrafik3D() { return *mspGrafik3D; }

bool AGrafik3DKlient::existiertGrafik3D() { return mspGrafik3D != nullptr; }

void AGrafik3DKlient::setGrafik3D(CGrafik3D * grafik) { mspGrafik3D = grafik; }
