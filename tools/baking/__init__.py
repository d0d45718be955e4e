"""The asset pipeline behind tools/bake."""
