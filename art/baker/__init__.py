"""Turns the sources under art/ and the layouts under res/ into the resource folder."""
