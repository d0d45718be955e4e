# Set these with -D. While the addresses are empty the game makes no network request.
set(QUENDLE_VERSION_NAME "1.9.6" CACHE STRING "The version shown to the player")
set(QUENDLE_GAME_ID "quendle" CACHE STRING "The game's name at the version service")
set(QUENDLE_VERSION_SERVICE "" CACHE STRING "Base address of the version service")
set(QUENDLE_TERMS_HOST "" CACHE STRING "Base address of the terms and privacy pages")
set(QUENDLE_STORE_PAGE "" CACHE STRING "The page on which the game is updated and reviewed")
set(QUENDLE_TERMS_COMPANY_ID "quendle" CACHE STRING "The maker's identifier on the terms and privacy pages")
set(QUENDLE_BANNER_PAGE "" CACHE STRING "The store page of the game on the exit dialog's banner")
set(QUENDLE_FALLBACK_AD_UNIT "rewarded" CACHE STRING "The ad unit at the second ads service")
set(QUENDLE_ADS_ID "" CACHE STRING "The game's identifier at the ads service")
set(QUENDLE_OFFERWALL_ID "" CACHE STRING "The game's identifier at the offerwall")
set(QUENDLE_ANALYTICS_ID "" CACHE STRING "The game's identifier at the analytics service")

configure_file(src/platform/Settings.h.in generated/platform/Settings.h @ONLY ESCAPE_QUOTES)
