// Fixture of the layer check: see services/backup/backup_service.h.
#include "services/backup/backup_service.h"
#include "services/log/fine_log.h"
#include "services/sync/sync_queue_protocol.h"
