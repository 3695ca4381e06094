/*
 * Defines the static instance, built with its message id during static initialisation.
 */
#include "network/CNetzwerkNachrichtPeerInfo.h"

const CNetzwerkNachrichtPeerInfo CNetzwerkNachrichtPeerInfo::mRegistriereDies(DPN_MSGID_PEER_INFO);
