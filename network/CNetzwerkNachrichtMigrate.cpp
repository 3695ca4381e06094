/*
 * Defines the static instance, built with its message id during static initialisation.
 */
#include "network/CNetzwerkNachrichtMigrate.h"

const CNetzwerkNachrichtMigrate CNetzwerkNachrichtMigrate::mRegistriereDies(DPN_MSGID_HOST_MIGRATE);
