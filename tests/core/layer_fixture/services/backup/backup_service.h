#pragma once
// Fixture of the layer check: the backup and the sync folders read each other
// (through a protocol, which counts as well), a folder cycle.
#include "services/log/fine_log.h"
#include "services/sync/sync_queue_protocol.h"
