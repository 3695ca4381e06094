/*
 * Keeps the pointer to the current parameters and checks it before reading the setting through it.
 */
#include "simulation/core/ASimulationsParameterKlient.h"

#include "simulation/core/ASimulationsParameter.h"

ASimulationsParameter * ASimulationsParameterKlient::mspSimulationsParameter = nullptr;

IUrlaubsWelt * ASimulationsParameterKlient::getUrlaubsWelt()
{
  return existiertSimulationsParameter() ? mspSimulationsParameter->getUrlaubsWelt() : nullptr;
}
