"""Turns the design files and the texts into table rows."""
