// The notifier base of the nutrition service (its meta-object lives here).
#include "services/nutrition/nutrition_service_protocol.h"
