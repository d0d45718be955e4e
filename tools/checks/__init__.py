"""The checks of tools/check-assets. Each takes the baked content and yields what is wrong."""
