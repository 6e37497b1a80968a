#pragma once
// Fixture of the layer check: see services/backup/backup_service.h.
