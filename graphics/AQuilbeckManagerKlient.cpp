/*
 * Gives derived classes access to one shared manager through a single static pointer, which the
 * private setter lets only CQuilbeckManager change. The engine getters go through that pointer on
 * each call, so a client sees a new or ended manager at its next call.
 */
#include "graphics/AQuilbeckManagerKlient.h"

#include "graphics/CQuilbeckManager.h"

// Constant-initialised: no constructor runs at load time.
CQuilbeckManager * AQuilbeckManagerKlient::mpQuilbeckManager = nullptr;

AQuilbeckManagerKlient::~AQuilbeckManagerKlient() = default;

CQuilbeckManager * AQuilbeckManagerKlient::getQuilbeckManager() { return mpQuilbeckManager; }

bool AQuilbeckManagerKlient::existiertQuilbeckManager() { return mpQuilbeckManager != nullptr; }

IGrafik * AQuilbeckManagerKlient::getGrafikEngine()
{
  return mpQuilbeckManager ? mpQuilbeckManager->getGrafikEngine() : nullptr;
}

CGrafik3D * AQuilbeckManagerKlient::getGrafikEngine3D()
{
  return mpQuilbeckManager ? mpQuilbeckManager->getGrafikEngine3D() : nullptr;
}

void AQuilbeckManagerKlient::setQuilbeckManager(CQuilbeckManager * manager) { mpQuilbeckManager = manager; }
